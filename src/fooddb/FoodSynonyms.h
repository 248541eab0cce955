#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Everyday names for the words of the nutrient database's food names ("ketchup" for "catsup",
// "yoghurt" for "yogurt"), from the list shipped with the program, which anyone can extend: a line
// "everyday name = words of the data", lines starting with # left out. The foods of the data's words
// come after the foods named as typed, unless the line says "=>": "oatmeal => oats" puts cooked oats
// beside oatmeal cookies, ranked as if "oats" were typed.
class FoodSynonyms
{
public:
    // Where the foods of the data's words rank: after the foods named as typed ("="), or among
    // them ("=>").
    enum class Placed
    {
        AfterTyped,
        AsTyped,
    };
    struct Entry
    {
        QStringList everyday; // folded words
        QStringList data;     // folded words
        Placed placed = Placed::AfterTyped;
    };

    // The list shipped with the program, read once.
    static const FoodSynonyms& Shipped();
    // A list's text; a line that is not "name = words" is left out.
    static FoodSynonyms Parse(const QString& text);

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The typed words with an everyday name among them (its words in a row) put in the data's
    // words, one list for each name found of the entries placed so, the longest names first; none
    // when no name is there.
    std::vector<QStringList> Alternatives(const QStringList& typedWords,
                                          Placed placed = Placed::AfterTyped) const;

private:
    std::vector<Entry> m_entries;
};
