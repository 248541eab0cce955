#include "FoodFinder.h"

#include "fooddb/FoodList.h"
#include "fooddb/FoodSynonyms.h"
#include "platform/RecordStore.h"
#include "storage/CFoodTable.h"
#include "storage/CLruFoodsTable.h"
#include "storage/CMeasuresTable.h"

#include <QHash>

#include <algorithm>

namespace {

// plural is a plural of singular: "eggs" of "egg", "tomatoes" of "tomato", "berries" of "berry",
// "leaves" of "leaf", "knives" of "knife".
bool PluralOf(QStringView plural, QStringView singular)
{
    const qsizetype n = plural.size();
    const qsizetype m = singular.size();
    if (n <= m || n > m + 2 || !plural.endsWith(u's'))
        return false;
    if (plural.startsWith(singular))
        return n == m + 1 || plural.endsWith(u"es");
    if (n < 4 || plural.left(n - 3) != singular.left(n - 3))
        return false;
    const QStringView end = plural.right(3);
    const QStringView was = singular.mid(n - 3);
    return (end == u"ies" && was == u"y") || (end == u"ves" && (was == u"f" || was == u"fe"));
}

// A name word the typed word stands for whole: the same, or its plural or singular.
bool WholeWord(QStringView word, QStringView typed)
{
    return word == typed || PluralOf(word, typed) || PluralOf(typed, word);
}

// The words a plural word may be the plural of.
QStringList Singulars(const QString& word)
{
    QStringList out;
    const qsizetype n = word.size();
    if (n < 4 || !word.endsWith(QLatin1Char('s')))
        return out;
    out << word.chopped(1);
    if (word.endsWith(QLatin1String("es")))
        out << word.chopped(2);
    if (word.endsWith(QLatin1String("ies")))
        out << word.chopped(3) + QLatin1Char('y');
    if (word.endsWith(QLatin1String("ves")))
        out << word.chopped(3) + QLatin1Char('f') << word.chopped(3) + QLatin1String("fe");
    return out;
}

// The edits a typed word of this length may have.
int EditsAllowed(const QString& typed)
{
    for (QChar c : typed)
        if (c.isDigit())
            return 0;
    return typed.size() >= 8 ? 2 : typed.size() >= 4 ? 1 : 0;
}

// The optimal string alignment distance between typed and word, or, with start, between typed
// and the closest start of word; more than limit when it is more than limit.
int Edits(QStringView typed, QStringView word, int limit, bool start)
{
    constexpr qsizetype longest = 40;
    const qsizetype m = typed.size();
    qsizetype n = word.size();
    if (start)
        n = std::min(n, m + limit);
    else if (std::abs(n - m) > limit)
        return limit + 1;
    if (m > longest || n > longest + 2)
        return limit + 1;
    int rows[3][longest + 3];
    int* before = rows[0]; // row i - 2
    int* prev = rows[1];   // row i - 1
    int* cur = rows[2];
    for (qsizetype j = 0; j <= n; ++j)
        prev[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= m; ++i) {
        cur[0] = static_cast<int>(i);
        int least = cur[0];
        for (qsizetype j = 1; j <= n; ++j) {
            const QChar a = typed[i - 1];
            const QChar b = word[j - 1];
            int d = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a == b ? 0 : 1)});
            if (i > 1 && j > 1 && a == word[j - 2] && typed[i - 2] == b)
                d = std::min(d, before[j - 2] + 1);
            cur[j] = d;
            least = std::min(least, d);
        }
        if (least > limit)
            return limit + 1;
        std::swap(before, prev);
        std::swap(prev, cur);
    }
    if (!start)
        return prev[n];
    return *std::min_element(prev, prev + n + 1);
}

// How a typed word matches a name word, smaller is better, 0 is no match: 1 whole, 2 the start of
// the word, then with e edits 1 + 2e for the whole word and 2 + 2e for its start.
constexpr quint8 NoMatch = 0;
constexpr quint8 Whole = 1;
constexpr quint8 Start = 2;

bool IsWhole(quint8 grade)
{
    return grade % 2 == 1;
}

int EditsOf(quint8 grade)
{
    return (grade - 1) / 2;
}

bool HasCapitalWord(const QString& name)
{
    int capitals = 0;
    for (QChar c : name) {
        if (c.isUpper()) {
            if (++capitals >= 2)
                return true;
        } else if (c != QLatin1Char('\'')) { // "KELLOGG'S" is one word
            capitals = 0;
        }
    }
    return false;
}

// Calls visit with each word of a folded text, in order, and the number of its comma-separated part;
// returns how many words stand before the first comma.
template <typename Visit> int SplitWords(QStringView folded, Visit visit)
{
    int head = 0;
    int part = 0;
    qsizetype begin = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool letter = i < folded.size() && folded[i].isLetterOrNumber();
        if (letter) {
            if (begin < 0)
                begin = i;
            continue;
        }
        if (begin >= 0) {
            visit(folded.mid(begin, i - begin), part);
            head += part == 0 ? 1 : 0;
            begin = -1;
        }
        if (i < folded.size() && folded[i] == QLatin1Char(','))
            ++part;
    }
    return head;
}

} // namespace

FoodFinder::FoodFinder(RecordStore& store, const FoodSynonyms& synonyms, const FoodForms& forms)
    : m_store(store), m_synonyms(synonyms), m_forms(forms)
{
    Reload();
}

std::set<quint32> FoodFinder::RecentFoods(RecordStore& store)
{
    std::set<quint32> recent;
    CLruFoodsTable lately(store);
    lately.ForEachRecord([&recent](const RecentFoodRecord& r) {
        recent.insert(r.foodId);
        return true;
    });
    return recent;
}

QString FoodFinder::Folded(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}

QStringList FoodFinder::Words(const QString& text, int* headWords)
{
    QStringList words;
    const int head = SplitWords(Folded(text), [&words](QStringView w, int) { words << w.toString(); });
    if (headWords)
        *headWords = head;
    return words;
}

void FoodFinder::Reload()
{
    m_foods.clear();
    m_words.clear();
    m_wordsOfFoods.clear();
    m_partOfWords.clear();
    // Keyed by views of the words' texts in m_words, which stay where they are when m_words grows.
    QHash<QStringView, quint32> numbers;
    RecordStore::Snapshot snapshot(m_store);
    QHash<quint32, int> servings;
    CMeasuresTable measures(m_store);
    measures.ForEachRecord([&](const ServingRecord& r) {
        ++servings[r.foodId];
        return true;
    });
    CFoodTable foods(m_store);
    foods.ForEachRecord([&](const FoodRecord& r) {
        Food f;
        f.id = r.id;
        f.folderId = r.folderId;
        f.name = r.name;
        f.firstWord = static_cast<quint32>(m_wordsOfFoods.size());
        f.headWords = SplitWords(Folded(r.name), [&](QStringView w, int part) {
            auto it = numbers.constFind(w);
            if (it == numbers.constEnd()) {
                const QString text = w.toString();
                m_words.push_back({text, Singulars(text)});
                it = numbers.insert(QStringView(m_words.back().text),
                                    static_cast<quint32>(m_words.size() - 1));
            }
            m_wordsOfFoods.push_back(it.value());
            m_partOfWords.push_back(static_cast<quint8>(std::min(part, 255)));
        });
        f.wordCount = static_cast<quint32>(m_wordsOfFoods.size()) - f.firstWord;
        f.brand = HasCapitalWord(r.name);
        f.form = m_forms.Rank(r.name);
        f.servings = servings.value(r.id);
        m_foods.push_back(std::move(f));
        return true;
    });
}

std::vector<quint8> FoodFinder::Grades(const QString& typed, bool last) const
{
    std::vector<quint8> grades(m_words.size(), NoMatch);
    const int limit = EditsAllowed(typed);
    for (size_t i = 0; i < m_words.size(); ++i) {
        const Word& w = m_words[i];
        if (WholeWord(w.text, typed)) {
            grades[i] = Whole;
            continue;
        }
        if (w.text.startsWith(typed)) {
            grades[i] = Start;
            continue;
        }
        if (limit == 0)
            continue;
        int edits = Edits(typed, w.text, limit, false);
        for (const QString& s : w.singulars)
            edits = std::min(edits, Edits(typed, s, limit, false));
        quint8 grade = edits <= limit ? static_cast<quint8>(Whole + 2 * edits) : NoMatch;
        // A whole word of four letters one letter off the start of many words ("kale": "ale") is
        // noise: an unfinished word matches starts with edits from five letters.
        if (last && typed.size() >= 5) {
            const int startEdits = Edits(typed, w.text, limit, true);
            if (startEdits <= limit && (grade == NoMatch || Start + 2 * startEdits < grade))
                grade = static_cast<quint8>(Start + 2 * startEdits);
        }
        grades[i] = grade;
    }
    return grades;
}

std::vector<FoodFinder::Match> FoodFinder::Find(const QString& typed, const std::set<quint32>& recent,
                                                size_t limit) const
{
    const QStringList terms = Words(typed);
    if (terms.isEmpty())
        return {};
    std::vector<Ranked> ranked;
    Rank(terms, recent, false, &ranked);
    // What an everyday name stands for, ranked as if typed, after the foods named as typed unless its
    // line says otherwise; a food found in several ways keeps its best rank.
    using Placed = FoodSynonyms::Placed;
    bool found = false;
    for (const Placed placed : {Placed::AsTyped, Placed::AfterTyped}) {
        for (const QStringList& other : m_synonyms.Alternatives(terms, placed)) {
            Rank(other, recent, placed == Placed::AfterTyped, &ranked);
            found = true;
        }
    }
    if (found) {
        std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            return a.food != b.food ? a.food < b.food : a.key < b.key;
        });
        ranked.erase(std::unique(ranked.begin(), ranked.end(),
                                 [](const Ranked& a, const Ranked& b) { return a.food == b.food; }),
                     ranked.end());
    }
    const auto better = [](const Ranked& a, const Ranked& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return FoodList::ListsBefore(a.food->name, b.food->name);
    };
    const size_t n = std::min(limit, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(n), ranked.end(), better);
    std::vector<Match> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back({ranked[i].food->id, ranked[i].food->name, ranked[i].food->folderId});
    return out;
}

void FoodFinder::Rank(const QStringList& terms, const std::set<quint32>& recent, bool synonym,
                      std::vector<Ranked>* ranked) const
{
    std::vector<std::vector<quint8>> grades;
    for (qsizetype t = 0; t < terms.size(); ++t)
        grades.push_back(Grades(terms[t], t + 1 == terms.size()));
    // The ranking rules packed into one number, smaller is better, from the most significant bits:
    // edits, not recent, typed words not whole, found through an everyday name, typed words not in
    // parts of typed words, not the usual form, the head not typed, not the first word, brand, not in
    // the head, fewer serving sizes, more words.
    static_assert(FoodForms::kMaxRank < 4, "the form has two bits of the rank");
    const quint64 termCount = static_cast<quint64>(terms.size());
    for (const Food& f : m_foods) {
        const quint32* words = m_wordsOfFoods.data() + f.firstWord;
        quint64 whole = 0;
        quint64 edits = 0;
        bool inHead = true;
        bool all = true;
        for (const std::vector<quint8>& g : grades) {
            int at = -1;
            quint8 best = NoMatch;
            for (quint32 i = 0; i < f.wordCount; ++i) {
                const quint8 grade = g[words[i]];
                if (grade != NoMatch && (best == NoMatch || grade < best)) {
                    at = static_cast<int>(i);
                    best = grade;
                    if (best == Whole)
                        break;
                }
            }
            if (at < 0) {
                all = false;
                break;
            }
            whole += IsWhole(best) ? 1 : 0;
            edits += static_cast<quint64>(EditsOf(best));
            inHead = inHead && at < f.headWords;
        }
        if (!all)
            continue;
        // The name's words that are typed words, whole; then whether each typed word stands in a
        // comma-separated part made of typed words only ("brown rice": "Rice, brown, cooked").
        const quint8* parts = m_partOfWords.data() + f.firstWord;
        const quint32 counted = std::min<quint32>(f.wordCount, 64);
        // The last typed word may be unfinished: the start of a word counts as that word ("chicken
        // br": "Chicken, broilers or fryers, breast").
        const auto typed = [&](size_t term, quint32 word) {
            const quint8 grade = grades[term][words[word]];
            return IsWhole(grade) || (grade == Start && term + 1 == grades.size());
        };
        quint64 typedWords = 0;
        for (size_t t = 0; t < grades.size(); ++t)
            for (quint32 i = 0; i < counted; ++i)
                if (typed(t, i))
                    typedWords |= quint64(1) << i;
        const auto partIsTyped = [&](quint8 part) {
            for (quint32 i = 0; i < counted; ++i)
                if (parts[i] == part && !(typedWords >> i & 1))
                    return false;
            return true;
        };
        bool partsTyped = typedWords != 0;
        for (size_t t = 0; t < grades.size() && partsTyped; ++t) {
            bool inTypedPart = false;
            for (quint32 i = 0; i < counted && !inTypedPart; ++i)
                inTypedPart = typed(t, i) && partIsTyped(parts[i]);
            partsTyped = inTypedPart;
        }
        const bool headTyped = f.headWords > 0 && partIsTyped(0);
        const bool firstWord = f.wordCount > 0 && IsWhole(grades[0][words[0]]);
        const quint64 key = std::min<quint64>(edits, 255) << 56 | quint64(!recent.count(f.id)) << 55 |
                            std::min<quint64>(termCount - whole, 127) << 48 | quint64(synonym) << 47 |
                            quint64(!partsTyped) << 46 | static_cast<quint64>(f.form) << 44 |
                            quint64(!headTyped) << 43 | quint64(!firstWord) << 42 | quint64(f.brand) << 41 |
                            quint64(!inHead) << 40 |
                            (0xFFFFu - static_cast<quint64>(std::clamp(f.servings, 0, 0xFFFF))) << 16 |
                            std::min<quint64>(f.wordCount, 0xFFFF);
        ranked->push_back({key, &f});
    }
}
