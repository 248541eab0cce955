/*
 * Parses a micronutrient CSV into amounts per 100 g for each food id. The header must be "id"
 * followed by nutrient keys in any order. Each data line is then checked for its field count, its
 * id, a repeated id, and amounts that are finite, non-negative and no more than 100 g per 100 g
 * once the unit is converted. Results are kept only when the whole text passes; the first fault
 * sets m_error with its line number. Read checks the file before handing its bytes to Parse.
 */
#include "MicronutrientFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A field without the spaces and the quotes a spreadsheet may put around it.
QByteArrayView FieldText(QByteArrayView field)
{
    QByteArrayView text = field.trimmed();
    // Quotes are stripped only as a pair: a field of 12 in quotes gives 12, while a lone leading
    // quote stays.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.sliced(1, text.size() - 2).trimmed();
    return text;
}

// The fields of a line, as views into it: the file is read without a copy of each field.
void SplitFields(QByteArrayView line, std::vector<QByteArrayView>* fields)
{
    fields->clear();
    qsizetype start = 0;
    for (;;) {
        // Each comma starts a new field, so "a,,b" gives three fields with an empty middle one. A
        // trailing comma gives an empty last field, and there is always at least one field. A
        // comma inside quotes still splits.
        const qsizetype comma = line.indexOf(',', start);
        fields->push_back(FieldText(line.sliced(start, (comma < 0 ? line.size() : comma) - start)));
        if (comma < 0)
            return;
        start = comma + 1;
    }
}

// How many grams one unit of a nutrient is: no food holds more than 100 g in 100 g.
double GramsPerUnit(Micronutrient m)
{
    const QString unit = Micronutrients::Unit(m);
    // Any unit other than g and mg is taken as micrograms.
    if (unit == QLatin1String("g"))
        return 1.0;
    if (unit == QLatin1String("mg"))
        return 1e-3;
    return 1e-6; // µg
}

// The number a field writes, read whole: an optional sign, digits with a point, an exponent.
std::optional<double> NumberOf(QByteArrayView text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a leading minus but not a plus, so one plus is skipped here.
    // Negative values still reach the caller's check.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole field must be consumed: "12abc" fails instead of reading as 12.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

bool MicronutrientFile::IsHeader(const QByteArray& line)
{
    // A line beginning with the three bytes tested is read without them, as Parse does for the
    // whole text.
    const QByteArray text = line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line;
    std::vector<QByteArrayView> fields;
    SplitFields(QByteArrayView(text).trimmed(), &fields);
    // Checks only that the first field is "id" and that every other field is a key; repeated
    // columns are left for Parse to reject.
    if (fields.size() < 2 || fields[0] != "id")
        return false;
    for (size_t f = 1; f < fields.size(); ++f)
        if (!Micronutrients::FromKey(QString::fromUtf8(fields[f])))
            return false;
    return true;
}

bool MicronutrientFile::Parse(const QByteArray& text)
{
    m_foods.clear();
    m_error.clear();
    m_columns.clear();
    QHash<quint32, MicronutrientValues> foods;
    QHash<quint32, int> lineOf;
    // Room for a food a line: the hash does not grow by copying every food again and again.
    const qsizetype lines = text.count('\n') + 1;
    foods.reserve(lines);
    lineOf.reserve(lines);
    std::vector<Micronutrient> columns; // of the fields after the id
    std::vector<double> gramsPerUnit;   // of each column, found once
    bool header = false;
    const QByteArrayView body =
        text.startsWith("\xEF\xBB\xBF") ? QByteArrayView(text).sliced(3) : QByteArrayView(text);
    std::vector<QByteArrayView> fields;
    qsizetype start = 0;
    // start <= size lets a last line without a newline be read. Once no newline is left, start
    // moves past the end and the loop stops. Blank lines still advance number.
    for (int number = 1; start <= body.size(); ++number) {
        const qsizetype end = body.indexOf('\n', start);
        QByteArrayView line = body.sliced(start, (end < 0 ? body.size() : end) - start);
        start = end < 0 ? body.size() + 1 : end + 1;
        // CRLF line ends are accepted by dropping the carriage return.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        SplitFields(line, &fields);
        // The first non-empty line is the header, whatever its number.
        if (!header) {
            if (fields[0] != "id") {
                m_error = tr("Line %1: the first column must be \"id\", not \"%2\".")
                              .arg(QString::number(number), QString::fromUtf8(fields[0]));
                return false;
            }
            for (size_t f = 1; f < fields.size(); ++f) {
                const QString key = QString::fromUtf8(fields[f]);
                const std::optional<Micronutrient> m = Micronutrients::FromKey(key);
                if (!m) {
                    m_error =
                        tr("Line %1: \"%2\" is not the key of a nutrient.").arg(QString::number(number), key);
                    return false;
                }
                // Each nutrient may appear once. Columns may come in any order and need not cover
                // every nutrient.
                if (std::find(columns.begin(), columns.end(), *m) != columns.end()) {
                    m_error =
                        tr("Line %1: the column \"%2\" appears twice.").arg(QString::number(number), key);
                    return false;
                }
                columns.push_back(*m);
                // The unit factor is found once per column, not once per field.
                gramsPerUnit.push_back(GramsPerUnit(*m));
            }
            header = true;
            continue;
        }
        // Every data line must have the id plus exactly one field per header column.
        if (fields.size() != columns.size() + 1) {
            m_error = tr("Line %1: %2 fields where the header line has %3.")
                          .arg(number)
                          .arg(fields.size())
                          .arg(columns.size() + 1);
            return false;
        }
        // Only digits, and at most ten, so toULongLong cannot overflow and the signs and spaces it
        // would accept are refused. The largest quint32 has ten digits; the range check below
        // catches larger ten-digit values.
        bool ok = IsDigits(fields[0]) && fields[0].size() <= 10;
        const qulonglong id = ok ? fields[0].toULongLong(&ok) : 0;
        if (!ok || id == 0 || id > 0xFFFFFFFFULL) {
            m_error = tr("Line %1: \"%2\" is not a food id.")
                          .arg(QString::number(number), QString::fromUtf8(fields[0]));
            return false;
        }
        const quint32 food = quint32(id);
        // lineOf keeps each id's line so the message for a repeated id can point back to it.
        if (lineOf.contains(food)) {
            m_error = tr("Line %1: food %2 is already on line %3.").arg(number).arg(food).arg(lineOf[food]);
            return false;
        }
        MicronutrientValues values;
        for (size_t c = 0; c < columns.size(); ++c) {
            const QByteArrayView field = fields[c + 1];
            if (field.isEmpty())
                continue; // unknown, not 0
            const Micronutrient m = columns[c];
            const std::optional<double> read = NumberOf(field);
            const double amount = read.value_or(0);
            // from_chars also reads "inf" and "nan", which the isfinite test refuses.
            if (!read || !std::isfinite(amount) || amount < 0) {
                m_error = tr("Line %1: the %2 amount \"%3\" is not a number of %4 per 100 g.")
                              .arg(QString::number(number), Micronutrients::Key(m), QString::fromUtf8(field),
                                   Micronutrients::Unit(m));
                return false;
            }
            // The amount in grams may not exceed 100. The small tolerance lets a value exactly at
            // the limit, such as 100000 mg, pass despite rounding in the conversion.
            if (amount * gramsPerUnit[c] > 100.0 * (1 + 1e-12)) {
                m_error = tr("Line %1: the %2 amount %3 %4 is more than 100 g in 100 g.")
                              .arg(QString::number(number), Micronutrients::Key(m), QString::fromUtf8(field),
                                   Micronutrients::Unit(m));
                return false;
            }
            values[m] = amount;
        }
        foods.insert(food, values);
        lineOf.insert(food, number);
    }
    // A text made only of blank lines never sets header and fails here.
    if (!header) {
        m_error = tr("Line 1: the file is empty; it must begin with the header line \"id,%1,...\".")
                      .arg(Micronutrients::Key(Micronutrients::At(0)));
        return false;
    }
    // Reached only when every line has passed, so a failed parse leaves m_foods and m_columns
    // empty.
    m_foods = std::move(foods);
    m_columns = std::move(columns);
    return true;
}

bool MicronutrientFile::Read(const QString& path)
{
    // A failed read leaves no foods from an earlier file.
    m_foods.clear();
    const QFileInfo info(path);
    // A pipe would block the read and a device never ends: only regular files are read.
    if (!info.exists())
        m_error = tr("The file %1 does not exist.").arg(path);
    else if (!info.isFile())
        m_error = tr("The file %1 is not a regular file.").arg(path);
    else if (info.size() > kMaxSize)
        m_error = tr("The file %1 is too large for a file of nutrients (%2 bytes, at most %3).")
                      .arg(path, QString::number(info.size()), QString::number(kMaxSize));
    else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            // A read error after a successful open falls through to the same message as a failed
            // open.
            if (file.error() == QFileDevice::NoError)
                return Parse(text);
        }
        m_error = tr("The file %1 cannot be read: %2.").arg(path, file.errorString());
    }
    return false;
}
