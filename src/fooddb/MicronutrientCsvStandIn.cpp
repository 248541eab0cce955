/*
 * Reads a micronutrient CSV whose header lists every nutrient key in Micronutrients' order, and
 * passes each food's id and amounts to a visitor, line by line. The first bad line ends the read
 * with a message naming the file and the line.
 */
#include "MicronutrientCsvStandIn.h"

#include <QFile>

namespace MicronutrientCsvStandIn {

bool IsHeader(const QByteArray& line)
{
    // The header must list every key, in index order, with nothing else: for keys a and b it is
    // exactly "id,a,b", and only whitespace around the line is ignored.
    QByteArray expected = "id";
    for (int i = 0; i < kMicronutrientCount; ++i)
        expected += ',' + Micronutrients::Key(Micronutrients::At(i)).toLatin1();
    return line.trimmed() == expected;
}

bool ReadEach(const QString& path, const std::function<bool(quint32 id, const MicronutrientValues&)>& visit,
              QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The file %1 cannot be read: %2.").arg(path, f.errorString());
        return false;
    }
    if (!IsHeader(f.readLine())) {
        *error = QStringLiteral("%1, line 1: not the header of a micronutrient file.").arg(path);
        return false;
    }
    for (int number = 2; !f.atEnd(); ++number) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(',');
        // A line needs exactly one field per nutrient after the id; otherwise ok is false and the
        // id is not parsed.
        bool ok = fields.size() == kMicronutrientCount + 1;
        const qulonglong id = ok ? fields[0].toULongLong(&ok) : 0;
        // The id must fit a quint32 and must not be 0.
        ok = ok && id > 0 && id <= 0xFFFFFFFFULL;
        MicronutrientValues values;
        for (int i = 0; ok && i < kMicronutrientCount; ++i) {
            // An empty field leaves that amount as MicronutrientValues has it by default.
            if (fields[i + 1].isEmpty())
                continue;
            const double v = fields[i + 1].toDouble(&ok);
            // Negative amounts and fields that are not numbers fail the line.
            ok = ok && v >= 0;
            values.amounts[i] = v;
        }
        if (!ok) {
            *error = QStringLiteral("%1, line %2: not a line of a micronutrient file.").arg(path).arg(number);
            return false;
        }
        // A visitor that returns false stops the read, and the read still returns true.
        if (!visit(static_cast<quint32>(id), values))
            break;
    }
    return true;
}

} // namespace MicronutrientCsvStandIn
