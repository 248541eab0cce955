#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Everyday names for the words of the nutrient database's food names ("ketchup" for "catsup",
// "yoghurt" for "yogurt"), from the list shipped with the program, which anyone can extend: a line
// "everyday name = words of the data", lines starting with # left out.
class FoodSynonyms
{
public:
    struct Entry
    {
        QStringList everyday; // folded words
        QStringList data;     // folded words
    };

    // The list shipped with the program, read once.
    static const FoodSynonyms& Shipped();
    // A list's text; a line that is not "name = words" is left out.
    static FoodSynonyms Parse(const QString& text);

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The typed words with an everyday name among them (its words in a row) put in the data's
    // words, one list for each name found, the longest names first; none when no name is there.
    std::vector<QStringList> Alternatives(const QStringList& typedWords) const;

private:
    std::vector<Entry> m_entries;
};
