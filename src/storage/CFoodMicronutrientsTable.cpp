/*
 * Keeps each food's optional micronutrient amounts in one record: its id, a bitmask of the known
 * amounts and a blob of their values as little-endian doubles in bit order. ReadRecord also
 * accepts a layout with one R8 property for each amount, which is the form BackupLine writes and
 * StoredRecord packs back into the blob. The database is only opened for reading and created at
 * the first write, so reads from a missing database give empty values. Save, Remove and Copy
 * address records by food id.
 */
#include "CFoodMicronutrientsTable.h"

#include "storage/RecordReader.h"

#include <QtEndian>

CFoodMicronutrientsTable::CFoodMicronutrientsTable(RecordStore& store)
    : CRecordTable(store, QString::fromLatin1(kName), kTypeId, {{kIdProp, PropType::UI4}}, kIdProp)
{
    // Opens without creating, through this class's OpenTable.
    OpenTable();
}

namespace {

// Bit i is set when amount i has a value, even 0.0: amounts 0 and 3 known give 0b1001 = 9.
quint32 KnownMask(const MicronutrientValues& values)
{
    quint32 known = 0;
    for (int i = 0; i < kMicronutrientCount; ++i)
        if (values.amounts[i])
            known |= 1U << i;
    return known;
}

// A record in either layout: the known amounts in one blob, or each in a property of its own.
FoodMicronutrientsRecord ReadRecord(const RecordReader& r)
{
    FoodMicronutrientsRecord rec;
    rec.id = r.UInt(CFoodMicronutrientsTable::kIdProp);
    const quint32 known = r.UInt(CFoodMicronutrientsTable::kKnownProp);
    if (const PropVal* blob = r.Find(CFoodMicronutrientsTable::kAmountsProp);
        blob && blob->Type() == PropType::Blob) {
        const QByteArray& bytes = blob->ToBlob();
        // A blob of another length than the known amounts is not read: none is taken for another.
        if (bytes.size() != 8 * qsizetype(qPopulationCount(known)))
            return rec;
        // Values follow in ascending bit order: with known = 9, the first 8 bytes are amount 0 and
        // the next 8 amount 3.
        const char* p = bytes.constData();
        for (int i = 0; i < kMicronutrientCount; ++i) {
            if (!(known & (1U << i)))
                continue;
            rec.values.amounts[i] = qFromLittleEndian<double>(p);
            p += 8;
        }
        return rec;
    }
    for (int i = 0; i < kMicronutrientCount; ++i) {
        const PropVal* p = r.Find(static_cast<quint16>(CFoodMicronutrientsTable::kFirstAmountProp + i));
        // An amount needs both its bit and its property; a property whose bit is clear is ignored.
        if ((known & (1U << i)) && p)
            rec.values.amounts[i] = p->ToDouble();
    }
    return rec;
}

} // namespace

std::vector<PropVal> CFoodMicronutrientsTable::Props() const
{
    const quint32 known = KnownMask(m_rec.values);
    // Sized at 8 bytes per known amount; the loop writes every byte, as it visits amounts in the
    // same index order as KnownMask.
    QByteArray bytes(8 * qsizetype(qPopulationCount(known)), Qt::Uninitialized);
    char* w = bytes.data();
    for (const std::optional<double>& a : m_rec.values.amounts) {
        if (!a)
            continue;
        qToLittleEndian<double>(*a, w);
        w += 8;
    }
    return {PropVal::UI4(kIdProp, m_rec.id), PropVal::UI4(kKnownProp, known),
            PropVal::Blob(kAmountsProp, bytes)};
}

void CFoodMicronutrientsTable::FromProps(const RecordReader& r)
{
    m_rec = ReadRecord(r);
}

const std::vector<PropVal>& CFoodMicronutrientsTable::BackupLine(const std::vector<PropVal>& stored)
{
    const FoodMicronutrientsRecord rec = ReadRecord(RecordReader(stored));
    m_converted.clear();
    // Every line gets the id, the mask and one R8 per micronutrient, unknown ones as 0 with the
    // mask telling them apart, so all lines have the same field count, as ReadEach demands.
    m_converted.reserve(kLinePropertyCount);
    m_converted.push_back(PropVal::UI4(kIdProp, rec.id));
    m_converted.push_back(PropVal::UI4(kKnownProp, KnownMask(rec.values)));
    for (int i = 0; i < kMicronutrientCount; ++i)
        m_converted.push_back(
            PropVal::R8(static_cast<quint16>(kFirstAmountProp + i), rec.values.amounts[i].value_or(0.0)));
    return m_converted;
}

const std::vector<PropVal>& CFoodMicronutrientsTable::StoredRecord(const std::vector<PropVal>& line)
{
    // m_rec is borrowed to reuse Props and restored afterwards, so the loaded record survives a
    // restore.
    const FoodMicronutrientsRecord kept = m_rec;
    m_rec = ReadRecord(RecordReader(line));
    m_converted = Props();
    m_rec = kept;
    return m_converted;
}

bool CFoodMicronutrientsTable::OpenTable()
{
    // Opens only; creating the database is left to OpenToWrite.
    return m_store.OpenDb(m_handle, m_name, m_openSort);
}

bool CFoodMicronutrientsTable::Opened()
{
    return m_handle.IsOpen() || OpenTable();
}

bool CFoodMicronutrientsTable::OpenToWrite()
{
    // Opened again each time: a database made in a batch that was rolled back is gone.
    return OpenTable() || CDbTable::OpenTable();
}

quint32 CFoodMicronutrientsTable::NewRecord()
{
    // Records are written whole by Save(foodId, values).
    return 0;
}

MicronutrientValues CFoodMicronutrientsTable::Load(quint32 foodId)
{
    if (!Opened())
        return MicronutrientValues();
    // FindFirstEqual places the cursor on the food's record, which Load then reads into m_rec.
    const RecordOid oid = m_store.FindFirstEqual(m_handle, PropVal::UI4(kIdProp, foodId));
    if (!oid || !Load())
        return MicronutrientValues();
    return m_rec.values;
}

bool CFoodMicronutrientsTable::Save(quint32 foodId, const MicronutrientValues& values)
{
    // Empty values remove the record instead of storing one with no known amount.
    if (values.IsEmpty())
        return Remove(foodId);
    if (!OpenToWrite())
        return false;
    const bool there = m_store.FindFirstEqual(m_handle, PropVal::UI4(kIdProp, foodId)) != 0;
    m_rec.id = foodId;
    m_rec.values = values;
    // A found record is overwritten through the cursor FindFirstEqual left on it; otherwise a new
    // one is inserted.
    return there ? Save() : Insert() != 0;
}

bool CFoodMicronutrientsTable::AddAll(const std::vector<quint32>& ids,
                                      const QHash<quint32, MicronutrientValues>& amounts)
{
    // In one batch the database, once opened, cannot go before the last write.
    RecordStore::Batch batch(m_store);
    // The database is opened once, at the first food with amounts; ids without amounts, or with
    // empty ones, are skipped, and with none written the empty batch is committed.
    bool opened = false;
    for (quint32 id : ids) {
        const auto it = amounts.constFind(id);
        if (it == amounts.constEnd() || it->IsEmpty())
            continue;
        if (!opened)
            opened = OpenToWrite();
        m_rec.id = id;
        m_rec.values = *it;
        // A failed open or insert abandons the whole batch and stops the loop.
        if (!opened || Insert() == 0) {
            batch.Abandon();
            break;
        }
    }
    return batch.Commit();
}

bool CFoodMicronutrientsTable::Remove(quint32 foodId)
{
    if (!Opened())
        return true; // no database, no record
    const PropVal key = PropVal::UI4(kIdProp, foodId);
    // The search restarts after each removal, so every record of the food goes, duplicates
    // included.
    for (RecordOid o = m_store.FindFirstEqual(m_handle, key); o; o = m_store.FindFirstEqual(m_handle, key))
        if (!m_store.RemoveRecord(m_handle, o))
            return false;
    return true;
}

bool CFoodMicronutrientsTable::Copy(quint32 from, quint32 to)
{
    // An absent source gives empty values, which removes the target's record.
    return Save(to, Load(from));
}

bool CFoodMicronutrientsTable::RemoveAll()
{
    // A database that cannot be opened has no records, which counts as success.
    return !Opened() || m_store.DeleteAllRecords(m_handle);
}
