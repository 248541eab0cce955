#pragma once

#include "storage/Micronutrients.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <vector>

// A file of the vitamins, minerals and other nutrients of foods, per 100 g: the one shipped
// beside the default database, or a person's own for their foods. Comma-separated UTF-8 text: a
// header line "id,calcium,copper,..." naming its columns (the first "id", then nutrient keys, each
// at most once, in any order), then one line per food: its id and, under each key, an amount
// written with a point, or nothing where the amount is unknown. Blank lines are left out.
class MicronutrientFile
{
    Q_DECLARE_TR_FUNCTIONS(MicronutrientFile)

public:
    static constexpr const char* kShippedPath = ":/VellamoNutrients.csv";
    // Larger files are refused before they are read into memory.
    static constexpr qint64 kMaxSize = 64 * 1024 * 1024;

    // Whether a file's first line is such a header: "id", then nutrient keys only.
    static bool IsHeader(const QByteArray& line);

    // Reads a file's text. At the first bad line, returns false with Error() naming the line and
    // what is wrong with it, and keeps no food: a file is taken whole or not at all.
    bool Parse(const QByteArray& text);
    // Reads a regular file (or a resource); false with Error() when it cannot be read or has a bad line.
    bool Read(const QString& path);

    // The foods read, by id; an amount not given is unknown.
    const QHash<quint32, MicronutrientValues>& Foods() const { return m_foods; }
    const QString& Error() const { return m_error; }
    // The nutrients the header names, in its order: a line gives these and no other.
    const std::vector<Micronutrient>& Columns() const { return m_columns; }

private:
    QHash<quint32, MicronutrientValues> m_foods;
    QString m_error;
    std::vector<Micronutrient> m_columns;
};
