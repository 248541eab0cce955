#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The forms of foods a person does not eat as such (raw rice, dry pasta, a frozen concentrate, an
// infant food), which the food search ranks after the form a person eats. The default database's
// tool derives them from its names and groups and ships them beside it, one line "rank,form,name"
// per food; a food not listed is in its usual form.
class FoodForms
{
public:
    // The list shipped with the default database, read once.
    static const FoodForms& Shipped();
    // A list's text; a line without a rank and a name is left out.
    static FoodForms Parse(const QByteArray& csv);

    // 0 for the usual form; 1 prepared with additions; 2 uncooked or an intermediate form; 3 infant.
    int Rank(const QString& name) const { return m_ranks.value(name, 0); }
    qsizetype Size() const { return m_ranks.size(); }

    static constexpr int kMaxRank = 3;

private:
    QHash<QString, int> m_ranks;
};
