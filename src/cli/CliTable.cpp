/*
 * Turns each cell into output by its kind: Print writes the header and rows either as
 * tab-separated lines through Shown or as a JSON array of objects through ToJson. Both drop -0 and
 * read empty figures as "no value".
 */
#include "CliTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

CliTable::Cell CliTable::Flag(bool on)
{
    return {on ? QStringLiteral("yes") : QStringLiteral("no"), Cell::Kind::Flag};
}

QJsonValue CliTable::ToJson(const Cell& cell)
{
    switch (cell.kind) {
    case Cell::Kind::Number: {
        bool ok = false;
        const double v = cell.text.trimmed().toDouble(&ok);
        // Text that does not read as a number, including empty text, becomes null; v == 0 turns
        // -0.0 into 0.
        return ok ? QJsonValue(v == 0 ? 0.0 : v) : QJsonValue(QJsonValue::Null);
    }
    case Cell::Kind::Flag:
        // Only the exact text "yes" is true.
        return cell.text == QLatin1String("yes");
    case Cell::Kind::Text:
        break;
    }
    return cell.text;
}

QString CliTable::Shown(const Cell& cell)
{
    QString text = cell.text.trimmed();
    if (cell.kind != Cell::Kind::Number)
        return OneLine(text);
    // The screen's "-" for no figure is empty here, and -0.0 is 0.0.
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return QString();
    // "-0.00" is printed as "0.00"; any other figure keeps the text it was written with, trimmed.
    if (v == 0 && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

QString CliTable::OneLine(const QString& text)
{
    QString line = text;
    for (QChar& ch : line)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            ch = QLatin1Char(' ');
    return line;
}

void CliTable::Print(QTextStream& out, bool json) const
{
    if (json) {
        QJsonArray rows;
        for (const std::vector<Cell>& row : m_rows) {
            QJsonObject object;
            // Keys come from the columns: cells beyond the last column are dropped, and a short
            // row simply has fewer keys.
            for (qsizetype i = 0; i < m_columns.size() && i < qsizetype(row.size()); ++i)
                object.insert(m_columns[i], ToJson(row[size_t(i)]));
            rows.append(object);
        }
        out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
        return;
    }
    out << m_columns.join(QLatin1Char('\t')) << '\n';
    for (const std::vector<Cell>& row : m_rows) {
        QStringList cells;
        for (const Cell& cell : row)
            cells << Shown(cell);
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
}
