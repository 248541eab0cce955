/*
 * Turns text lines of the form "everyday name = data words" into entries of folded words, and
 * rewrites a typed search with them. Shipped parses the bundled resource once. For each entry of
 * the requested placement, Alternatives replaces the first run of typed words equal to its
 * everyday name.
 */
#include "FoodSynonyms.h"

#include "fooddb/FoodFinder.h"

#include <QFile>

#include <algorithm>

const FoodSynonyms& FoodSynonyms::Shipped()
{
    // A function-local static is initialised once, on the first call. A resource that cannot be
    // opened gives an empty list.
    static const FoodSynonyms shipped = [] {
        QFile file(QStringLiteral(":/FoodSynonyms.txt"));
        return file.open(QIODevice::ReadOnly) ? Parse(QString::fromUtf8(file.readAll())) : FoodSynonyms();
    }();
    return shipped;
}

FoodSynonyms FoodSynonyms::Parse(const QString& text)
{
    FoodSynonyms synonyms;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        // The line is trimmed first; comment lines and lines without '=' are then skipped.
        if (trimmed.startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        // "=>" is recognised only when '>' directly follows the first '='. The data words then
        // start one character later.
        const bool asTyped = trimmed.mid(equals + 1).startsWith(QLatin1Char('>'));
        Entry entry{FoodFinder::Words(trimmed.left(equals)),
                    FoodFinder::Words(trimmed.mid(equals + (asTyped ? 2 : 1))),
                    asTyped ? Placed::AsTyped : Placed::AfterTyped};
        // An entry is dropped when either side has no words, or when both sides are the same
        // words, since the replacement would change nothing.
        if (!entry.everyday.isEmpty() && !entry.data.isEmpty() && entry.everyday != entry.data)
            synonyms.m_entries.push_back(std::move(entry));
    }
    // A longer name before one of its words: "hot dog" before "dog".
    std::stable_sort(synonyms.m_entries.begin(), synonyms.m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.everyday.size() > b.everyday.size(); });
    return synonyms;
}

std::vector<QStringList> FoodSynonyms::Alternatives(const QStringList& typedWords, Placed placed) const
{
    std::vector<QStringList> alternatives;
    for (const Entry& entry : m_entries) {
        if (entry.placed != placed)
            continue;
        const qsizetype n = entry.everyday.size();
        // Slides a window of n words along the typed words. For "hot dog bun" and the name "hot
        // dog", the window matches at 0 and gives the data words followed by "bun".
        for (qsizetype at = 0; at + n <= typedWords.size(); ++at) {
            if (typedWords.mid(at, n) != entry.everyday)
                continue;
            QStringList replaced = typedWords.mid(0, at) + entry.data + typedWords.mid(at + n);
            // Two entries that lead to the same words give one alternative.
            if (std::find(alternatives.begin(), alternatives.end(), replaced) == alternatives.end())
                alternatives.push_back(std::move(replaced));
            // Only the first place where the name occurs is replaced.
            break;
        }
    }
    return alternatives;
}
