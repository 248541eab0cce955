#pragma once

#include "platform/PropVal.h"

#include <QString>

#include <functional>
#include <vector>

class CDbTable;
class IMessageBox;

// The backup file of one database: one line per record, per property its type tag, its id and
// its value (0 I2, 1 UI2, 2 I4, 3 UI4, 4 FILETIME as high and low halves, 5 text, 6 R8).
namespace BackupFile {

using Record = std::vector<PropVal>;

// Writes every record of the table in its open order; the old file stays until the new one is
// complete; *error says why it could not be written.
[[nodiscard]] bool Write(CDbTable& table, const QString& path, IMessageBox* messages, QString* error);
// Reads a file record by record, checking it strictly: every line has the field count of the
// first line, known tags, ids and numbers that read whole. The visitor returns false to stop;
// on failure *error names the file and the line. Only one record is held at a time.
bool ReadEach(const QString& path, const std::function<bool(Record&)>& visit, QString* error);
// Reads a whole file with the checks above.
bool Read(const QString& path, std::vector<Record>* records, QString* error);
// Checks a whole file; *records counts them. With `digest`, the file's records are summed up
// there: two files with the same records have the same digest, whatever their line ends.
bool Check(const QString& path, qint64* records, QString* error, QByteArray* digest = nullptr);
// Replaces the table's records by the file's, read as they are written, in one transaction:
// a file that fails its checks on the way leaves the table as it was. `digest` as for Check.
[[nodiscard]] bool ReplaceFrom(CDbTable& table, const QString& path, QString* error,
                               QByteArray* digest = nullptr);

} // namespace BackupFile
