/*
 * Writes a table's records to a comma-separated backup file and reads such files back under strict
 * checks. Write walks the store's records once, lets the table convert each into its line form,
 * and emits tag, id and value fields for each property through WriteProp. ReadEach is the single
 * parser: it validates every field and hands whole records to a visitor, which Read collects,
 * Check counts and digests, and ReplaceFrom writes into the table inside one store batch. Digest
 * hashes records in the store's own encoding, so the sum depends on the records and not on the
 * file's bytes.
 */
#include "BackupFile.h"

#include "fooddb/CCsvFile.h"
#include "platform/PropCodec.h"
#include "storage/CDbTable.h"

#include <QCryptographicHash>

#include <QCoreApplication>
#include <limits>

namespace BackupFile {

namespace {

// Upper bound on the properties of one record while reading; a line with more fails, so a damaged
// file cannot grow a record without limit.
constexpr int kMaxProperties = 128;

// Tags of the file; R8 is 6 here, not its type number.
enum Tag
{
    TagI2 = 0,
    TagUI2 = 1,
    TagI4 = 2,
    TagUI4 = 3,
    TagFileTime = 4,
    TagText = 5,
    TagR8 = 6,
};

// Writes one property as tag, id and value fields. Only the value field gets `last`, so only it
// can end the line. FILETIME takes two value fields, high half first, which ReadEach expects in
// the same order. Blob and Bool write nothing and report success.
bool WriteProp(CCsvFile& f, const PropVal& p, bool last)
{
    auto head = [&](int tag) { return f.WriteInteger(tag, false) && f.WriteInteger(p.Id(), false); };
    switch (p.Type()) {
    case PropType::I2:
        // The narrowing casts keep I2 and UI2 values within 16 bits, the same ranges ReadEach
        // accepts back.
        return head(TagI2) && f.WriteInteger(static_cast<qint16>(p.ToInt()), last);
    case PropType::UI2:
        return head(TagUI2) && f.WriteInteger(static_cast<quint16>(p.ToInt()), last);
    case PropType::I4:
        return head(TagI4) && f.WriteInteger(static_cast<qint32>(p.ToInt()), last);
    case PropType::UI4:
        return head(TagUI4) && f.WriteInteger(p.ToUInt(), last);
    case PropType::FileTime:
        return head(TagFileTime) && f.WriteInteger(p.ToFileTime().High(), false) &&
               f.WriteInteger(p.ToFileTime().Low(), last);
    case PropType::LpWstr:
        return head(TagText) && f.WriteText(p.ToText(), last);
    case PropType::R8:
        return head(TagR8) && f.WriteNumber(p.ToDouble(), last);
    case PropType::Blob:
    case PropType::Bool:
        return true; // not part of the format
    }
    return true;
}

} // namespace

// `failed` sets *error from the file's own write error and yields false, so each path that uses it
// can return it directly.
bool Write(CDbTable& table, const QString& path, IMessageBox* messages, QString* error)
{
    CCsvFile f(messages);
    const auto failed = [&] {
        *error = QCoreApplication::translate("BackupFile", "The backup file %1 could not be written: %2.")
                     .arg(path, f.WriteError());
        return false;
    };
    if (!f.OpenWrite(path))
        return failed();
    bool ok = true;
    // One pass over the table: stepping a cursor would seek each record among those of the same
    // key again, which grows with the square of a day's entries.
    std::vector<const PropVal*> written;
    // ForEachRecord calls the lambda once per stored record, and a false return stops the walk, so
    // the first failed write ends it.
    table.Store().ForEachRecord(table.Handle(), [&](const std::vector<PropVal>& props) {
        written.clear();
        // BackupLine's result is valid only until the table's next call, so the pointers in
        // `written` are used and dropped within this record. Blob and Bool are filtered out first
        // so that the last pointer is a property WriteProp really writes and its `last` flag ends
        // the line; a record holding nothing else writes no line at all.
        for (const PropVal& p : table.BackupLine(props)) {
            if (p.Type() != PropType::Blob && p.Type() != PropType::Bool)
                written.push_back(&p);
        }
        // `i + 1 == written.size()` marks the final property: with three properties the flags are
        // false, false, true.
        for (size_t i = 0; i < written.size() && ok; ++i)
            ok = WriteProp(f, *written[i], i + 1 == written.size());
        return ok;
    });
    if (!ok) {
        f.Close(); // abandons what was written
        return ok; // the store told why it could not read
    }
    // Close can still fail while finishing the file, and then the error text is set as for a
    // failed open.
    return f.Close() || failed();
}

// Parses with `used` counting the fields of the current line against n; a property takes three
// fields, or four for FILETIME. The tag field is read before its checks, the fields after it
// through `next`, and after each property the following field is read ahead, so eof and EndOfLine
// always describe the field just consumed.
bool ReadEach(const QString& path, const std::function<bool(Record&)>& visit, QString* error)
{
    CCsvFile f;
    f.SetStandardQuoting(true);
    if (!f.OpenRead(path)) {
        *error = f.Error();
        return false;
    }
    // Every later line must have the first line's count: with n = 9, three I4 or UI2 properties
    // fit, but one FILETIME (4 fields) plus two others make 10 fields and fail.
    const int n = f.ColumnCount();
    // When the reader itself reports an error, its message wins over the parse reason, which is
    // why an empty reason is passed after HasError.
    auto fail = [&](const QString& why) {
        *error = f.HasError() ? f.Error()
                              : QCoreApplication::translate("BackupFile",
                                                            "The backup file %1 is damaged at line %2: %3.")
                                    .arg(path)
                                    .arg(f.Line())
                                    .arg(why);
        return false;
    };
    // No columns in the first line means no record, which succeeds unless the reader reported an
    // error.
    if (n == 0)
        return !f.HasError() || fail(QString());

    // ReadField's result tells whether the file ended with this field.
    bool eof = f.ReadField();
    // Blank lines (one at the end, from an editor or another system) hold no record.
    while (!eof && f.EndOfLine() && f.RawField().isEmpty() && !f.HasError())
        eof = f.ReadField();
    // A file of blank lines only holds no record and succeeds.
    if (eof && f.RawField().isEmpty() && !f.HasError())
        return true;
    Record record;
    int used = 0; // fields of the current line
    // Reads the next field of the line, or fails when the line or the file ends before it.
    auto next = [&]() -> bool {
        if (f.EndOfLine() || eof)
            return false;
        eof = f.ReadField();
        ++used;
        return !f.HasError();
    };
    for (;;) {
        if (f.HasError())
            return fail(QString());
        // Counts the tag field, which was already read before the loop or by the read-ahead at the
        // end of the previous property.
        ++used;
        qint64 tag = 0;
        qint64 id = 0;
        // Tags outside 0 to 6 are rejected, which also covers Blob and Bool, which Write never
        // emits.
        if (!f.FieldIsInteger(&tag) || tag < TagI2 || tag > TagR8)
            return fail(QCoreApplication::translate("BackupFile", "unknown type tag \"%1\"")
                            .arg(QString::fromLatin1(f.RawField())));
        if (!next())
            return fail(QCoreApplication::translate("BackupFile", "the line ends inside a property"));
        // Ids must fit a 16-bit property id: 65536 or a negative id fails instead of wrapping.
        if (!f.FieldIsInteger(&id) || id < 0 || id > std::numeric_limits<quint16>::max())
            return fail(QCoreApplication::translate("BackupFile", "bad property id \"%1\"")
                            .arg(QString::fromLatin1(f.RawField())));
        if (!next())
            return fail(QCoreApplication::translate("BackupFile", "the line ends inside a property"));
        const quint16 pid = static_cast<quint16>(id);
        qint64 v = 0;
        // `integer` checks that the current field reads whole as an integer inside [lo, hi] and
        // leaves it in v.
        auto integer = [&](qint64 lo, qint64 hi) { return f.FieldIsInteger(&v) && v >= lo && v <= hi; };
        const auto bad = [&] {
            return QCoreApplication::translate("BackupFile", "bad value \"%1\"")
                .arg(QString::fromLatin1(f.RawField()));
        };
        switch (tag) {
        case TagI2:
            if (!integer(-32768, 32767))
                return fail(bad());
            record.push_back(PropVal::I2(pid, static_cast<qint16>(v)));
            break;
        case TagUI2:
            if (!integer(0, 65535))
                return fail(bad());
            record.push_back(PropVal::UI2(pid, static_cast<quint16>(v)));
            break;
        case TagI4:
            if (!integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
                return fail(bad());
            record.push_back(PropVal::I4(pid, static_cast<qint32>(v)));
            break;
        case TagUI4:
            if (!integer(0, std::numeric_limits<quint32>::max()))
                return fail(bad());
            record.push_back(PropVal::UI4(pid, static_cast<quint32>(v)));
            break;
        case TagFileTime: {
            if (!integer(0, std::numeric_limits<quint32>::max()))
                return fail(bad());
            const quint32 high = static_cast<quint32>(v);
            if (!next())
                return fail(QCoreApplication::translate("BackupFile", "the line ends inside a property"));
            if (!integer(0, std::numeric_limits<quint32>::max()))
                return fail(bad());
            // FromHalves takes the low half first, so the two values are passed in reverse of
            // their file order.
            record.push_back(PropVal::Time(pid, FileTime::FromHalves(static_cast<quint32>(v), high)));
            break;
        }
        case TagText:
            // Text gets no check of its own here; the field is taken as ReadText returns it.
            record.push_back(PropVal::Text(pid, f.ReadText()));
            break;
        case TagR8: {
            double d = 0;
            if (!f.FieldIsNumber(&d))
                return fail(bad());
            record.push_back(PropVal::R8(pid, d));
            break;
        }
        }
        // Counted after adding, so the 129th property of a line fails.
        if (static_cast<int>(record.size()) > kMaxProperties)
            return fail(QCoreApplication::translate("BackupFile", "more than %1 properties in one record")
                            .arg(kMaxProperties));
        // At a line end `used` must equal n, before one it must still be below n. With n = 6 and
        // two I4 properties, the first ends mid-line at 3 and passes, the second ends the line at
        // 6 and passes; a third on the same line would reach 9 and fail on used > n.
        const bool lineEnds = f.EndOfLine() || eof;
        if (used > n || (lineEnds && used != n) || (!lineEnds && used == n))
            return fail(QCoreApplication::translate(
                            "BackupFile", "the line has another number of fields than the first line (%1)")
                            .arg(n));
        if (lineEnds) {
            // A visitor returning false stops reading, and ReadEach still reports success.
            if (!visit(record))
                return true;
            // Resetting `used` to 0 marks the start of a line, the only place where blank lines
            // are skipped below.
            record.clear();
            used = 0;
        }
        if (eof)
            return true;
        // Reads ahead: the next tag of this line, or the first field of the next line.
        eof = f.ReadField();
        while (used == 0 && !eof && f.EndOfLine() && f.RawField().isEmpty() && !f.HasError())
            eof = f.ReadField();
        // Blank lines after the last record end the file without error; an empty field inside a
        // line instead fails as an unknown tag.
        if (eof && f.RawField().isEmpty() && !f.HasError() && used == 0)
            return true;
    }
}

bool Read(const QString& path, std::vector<Record>* records, QString* error)
{
    records->clear();
    const bool ok = ReadEach(
        path,
        [&](Record& r) {
            // The record is moved out of the visitor's buffer, which ReadEach clears afterwards.
            records->push_back(std::move(r));
            return true;
        },
        error);
    // On failure the records already collected are dropped, so the caller gets all of the file or
    // nothing.
    if (!ok)
        records->clear();
    return ok;
}

namespace {

// The records of a file as the record store encodes them, one after the other.
class Digest
{
public:
    // A null `out` turns Add and Finish into no-ops, so callers can pass their optional pointer
    // straight through.
    explicit Digest(QByteArray* out) : m_out(out), m_hash(QCryptographicHash::Sha256) {}
    void Add(const Record& r)
    {
        if (!m_out)
            return;
        PropCodec::EncodeInto(r, &m_bytes);
        const quint32 size = static_cast<quint32>(m_bytes.size());
        // Each record's encoded length, in host byte order, goes into the hash before its bytes,
        // so record boundaries count: the same bytes split into different records give another
        // sum.
        m_hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        m_hash.addData(m_bytes);
    }
    void Finish()
    {
        // Hex of the SHA-256 over everything added.
        if (m_out)
            *m_out = m_hash.result().toHex();
    }

private:
    QByteArray* m_out;
    QCryptographicHash m_hash;
    QByteArray m_bytes;
};

} // namespace

bool Check(const QString& path, qint64* records, QString* error, QByteArray* digest)
{
    *records = 0;
    Digest sum(digest);
    const bool ok = ReadEach(
        path,
        [&](Record& r) {
            ++*records;
            sum.Add(r);
            return true;
        },
        error);
    // Finish runs even after a failure, so *digest then sums, and *records counts, only the
    // records read before the bad line.
    sum.Finish();
    return ok;
}

// Deletes every record, then writes each record read through StoredRecord as a new one, all in one
// batch that commits only when every step succeeded.
bool ReplaceFrom(CDbTable& table, const QString& path, QString* error, QByteArray* digest)
{
    RecordStore& store = table.Store();
    RecordStore::Batch batch(store);
    Digest sum(digest);
    bool ok = store.DeleteAllRecords(table.Handle());
    // ReadEach reports success when its visitor stops it, so a failed write is caught only by the
    // trailing `ok`, which the lambda sets. When the delete fails, the file is not read and *error
    // is left as it was.
    ok = ok &&
         ReadEach(
             path,
             [&](Record& r) {
                 sum.Add(r);
                 ok = store.WriteProps(table.Handle(), RecordStore::WriteTarget::New,
                                       table.StoredRecord(r)) != 0;
                 return ok;
             },
             error) &&
         ok;
    sum.Finish();
    return ok && batch.Commit();
}

} // namespace BackupFile
