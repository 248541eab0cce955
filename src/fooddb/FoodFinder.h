#pragma once

#include "fooddb/FoodForms.h"
#include "fooddb/FoodSynonyms.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

class RecordStore;

// Finds foods by the first letters of the words of their names, best first: what the browser's
// type-ahead and the command line's "food search" show. Built once from the store (names and the
// number of serving sizes of every food); Reload after foods are written.
//
// A food matches when every typed word begins a word of its name, or is that word's singular or
// plural ("eggs" finds "Egg", "berries" "Berry", "leaf" "Leaves"), letter case and accents aside
// ("creme" finds "Crème", "app" finds "Apples").
// A typed word with a typo also matches, after every match above: a word of 4 to 7 letters within
// one edit of a name word (or of its singular), one of 8 letters or more within two (an edit adds,
// drops or changes a letter or swaps two neighbours: "cofee" finds "Coffee", "bannana" "Bananas").
// Words of 1 to 3 letters and words with digits never match by edits ("tea" does not find "Pea").
// The last typed word may be unfinished, so from five letters it also matches within those edits of
// the start of a name word ("brocol" finds "Broccoli"); the words before it match the start of a
// name word exactly, or the whole word with edits.
// An everyday name among the typed words (FoodSynonyms: "ketchup", "hot dog") also finds the foods
// of the data's words it stands for ("Catsup", "Frankfurter"), ranked as if those were typed, after
// the foods named as typed that rules 0 to 2 rank alike (or among them, where its line says "=>").
// Matches are ranked by, in this order:
//  0. fewer edits in all (every match without typos first);
//  1. foods used lately (the recent foods) first;
//  2. more typed words that are whole words of the name, singular or plural ("egg" is "Egg" and
//     "Eggs", not "Eggplant" or "Eggnog"); a typed word with a typo counts as whole when it
//     stands for the whole name word;
//  3. every typed word in a comma-separated part of the name made of typed words only ("brown
//     rice": "Rice, brown, cooked" and "Snacks, rice cakes, brown rice" before "Rice flour, brown");
//  4. the form a person eats first (FoodForms): cooked rice before raw, milk before dry milk, plain
//     before "with salt", infant foods last;
//  5. the name's first comma-separated part made of typed words only ("rice": "Rice, white" before
//     "Rice bran"; "orange juice": "Orange juice, raw" before "Orange juice drink");
//  6. the first typed word as the first word of the name ("milk": "Milk, whole" before "Candies,
//     milk chocolate");
//  7. generic foods before brands (a name with a word in capitals, "KELLOGG'S");
//  8. every typed word in the name's first comma-separated part;
//  9. more serving sizes first: the data gives everyday foods more household measures;
// 10. fewer words in the name;
// 11. then by name, as the food list orders them.
// The distinct words of all names are kept once, so a keystroke compares the typed words with
// each distinct word once and then the foods by word numbers.
class FoodFinder
{
public:
    struct Match
    {
        quint32 id = 0;
        QString name;
        quint32 folderId = 0;
    };

    // synonyms: the everyday names it knows; forms: the foods not in their usual form; the shipped
    // lists unless told otherwise.
    explicit FoodFinder(RecordStore& store, const FoodSynonyms& synonyms = FoodSynonyms::Shipped(),
                        const FoodForms& forms = FoodForms::Shipped());
    void Reload();

    // At most limit matches, best first; recent holds the ids of the foods used lately.
    std::vector<Match> Find(const QString& typed, const std::set<quint32>& recent, size_t limit = 200) const;

    // The foods used lately, which come first.
    static std::set<quint32> RecentFoods(RecordStore& store);
    // A text as the matching compares it: lower case, accents taken off.
    static QString Folded(const QString& text);
    // The words of a text, folded; headWords, when given, receives how many of them stand before
    // the first comma.
    static QStringList Words(const QString& text, int* headWords = nullptr);

private:
    struct Food
    {
        quint32 id = 0;
        quint32 folderId = 0;
        QString name;
        quint32 firstWord = 0; // where its words' numbers begin in m_wordsOfFoods
        quint32 wordCount = 0; // how many words the name has
        int headWords = 0;     // how many of them stand in the first comma-separated part
        bool brand = false;
        int form = 0; // FoodForms::Rank
        int servings = 0;
    };
    // A distinct word of the names and the singulars it may stand for ("berries": "berry").
    struct Word
    {
        QString text;
        QStringList singulars;
    };

    // A matching food and its rank: the ranking rules packed into one number, smaller is better.
    struct Ranked
    {
        quint64 key;
        const Food* food;
    };

    // How well a typed word matches each distinct word: a grade as the source's NoMatch, Whole and
    // Start name them.
    std::vector<quint8> Grades(const QString& typed, bool last) const;
    // Every food the typed words match, with its rank.
    void Rank(const QStringList& terms, const std::set<quint32>& recent, bool synonym,
              std::vector<Ranked>* ranked) const;

    RecordStore& m_store;
    const FoodSynonyms& m_synonyms;
    const FoodForms& m_forms;
    std::vector<Food> m_foods;
    std::vector<Word> m_words;
    std::vector<quint32> m_wordsOfFoods; // every name's words as numbers in m_words, in order
    std::vector<quint8> m_partOfWords;   // the comma-separated part each of those words stands in
};
