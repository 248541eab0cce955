#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <vector>

class QTextStream;

// What a listing command prints: one header line naming the columns, then one tab-separated line
// per row, nothing padded; or, with --json, the same rows as a JSON array of objects keyed by the
// column names, numbers as numbers and empty figures as null.
class CliTable
{
public:
    struct Cell
    {
        enum class Kind
        {
            Text,
            Number, // written with a point; empty when there is none
            Flag,   // "yes" or "no"
        };
        QString text;
        Kind kind = Kind::Text;
    };

    static Cell Text(const QString& text) { return {text, Cell::Kind::Text}; }
    static Cell Number(const QString& text) { return {text, Cell::Kind::Number}; }
    static Cell Number(qint64 n) { return {QString::number(n), Cell::Kind::Number}; }
    static Cell Flag(bool on);

    explicit CliTable(const QStringList& columns) : m_columns(columns) {}

    void Add(std::vector<Cell> row) { m_rows.push_back(std::move(row)); }
    void Print(QTextStream& out, bool json) const;

    // A cell as JSON: the number its text reads as, null for an empty figure.
    static QJsonValue ToJson(const Cell& cell);
    // A cell as a tab-separated listing writes it.
    static QString Shown(const Cell& cell);
    // A text on one line of a tab-separated listing: tabs and line ends become spaces.
    static QString OneLine(const QString& text);

private:
    QStringList m_columns;
    std::vector<std::vector<Cell>> m_rows;
};
