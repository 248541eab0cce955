/*
 * Reads the form rank of each food from CSV text, keyed by its full name, and keeps the shipped
 * list built from the resource on first use.
 */
#include "FoodForms.h"

#include "fooddb/CCsvFile.h"

#include <QFile>

const FoodForms& FoodForms::Shipped()
{
    static const FoodForms shipped = [] {
        QFile file(QStringLiteral(":/VellamoForms.csv"));
        // A missing resource gives an empty list, so every food ranks 0.
        return file.open(QIODevice::ReadOnly) ? Parse(file.readAll()) : FoodForms();
    }();
    return shipped;
}

FoodForms FoodForms::Parse(const QByteArray& csv)
{
    FoodForms forms;
    for (const QByteArray& line : csv.split('\n')) {
        // rank,form,name: the name is the rest of the line, quoted when it holds a comma.
        const qsizetype first = line.indexOf(',');
        const qsizetype second = first < 0 ? -1 : line.indexOf(',', first + 1);
        if (second < 0)
            continue;
        bool ok = false;
        // The rank must be a number from 1 to kMaxRank. The middle field is not read, and a line
        // with fewer than two commas is skipped.
        const int rank = line.left(first).toInt(&ok);
        const QString name = CCsvFile::TextOf(line.mid(second + 1).trimmed());
        if (ok && rank > 0 && rank <= kMaxRank && !name.isEmpty())
            forms.m_ranks.insert(name, rank);
    }
    return forms;
}
