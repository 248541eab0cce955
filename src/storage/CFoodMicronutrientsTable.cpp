#include "CFoodMicronutrientsTable.h"

#include "storage/RecordReader.h"

CFoodMicronutrientsTable::CFoodMicronutrientsTable(RecordStore& store)
    : CRecordTable(store, QString::fromLatin1(kName), kTypeId, {{kIdProp, PropType::UI4}}, kIdProp)
{
    OpenTable();
}

std::vector<PropVal> CFoodMicronutrientsTable::Props() const
{
    std::vector<PropVal> p;
    p.reserve(kPropertyCount);
    p.push_back(PropVal::UI4(kIdProp, m_rec.id));
    quint32 known = 0;
    for (int i = 0; i < kMicronutrientCount; ++i)
        if (m_rec.values.amounts[i])
            known |= 1U << i;
    p.push_back(PropVal::UI4(kKnownProp, known));
    for (int i = 0; i < kMicronutrientCount; ++i)
        p.push_back(
            PropVal::R8(static_cast<quint16>(kFirstAmountProp + i), m_rec.values.amounts[i].value_or(0.0)));
    return p;
}

void CFoodMicronutrientsTable::FromProps(const RecordReader& r)
{
    m_rec.id = r.UInt(kIdProp);
    m_rec.values = MicronutrientValues();
    const quint32 known = r.UInt(kKnownProp);
    for (int i = 0; i < kMicronutrientCount; ++i) {
        const PropVal* p = r.Find(static_cast<quint16>(kFirstAmountProp + i));
        if ((known & (1U << i)) && p)
            m_rec.values.amounts[i] = p->ToDouble();
    }
}

bool CFoodMicronutrientsTable::OpenTable()
{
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
    const RecordOid oid = m_store.FindFirstEqual(m_handle, PropVal::UI4(kIdProp, foodId));
    if (!oid || !Load())
        return MicronutrientValues();
    return m_rec.values;
}

bool CFoodMicronutrientsTable::Save(quint32 foodId, const MicronutrientValues& values)
{
    if (values.IsEmpty())
        return Remove(foodId);
    if (!OpenToWrite())
        return false;
    const bool there = m_store.FindFirstEqual(m_handle, PropVal::UI4(kIdProp, foodId)) != 0;
    m_rec.id = foodId;
    m_rec.values = values;
    return there ? Save() : Insert() != 0;
}

bool CFoodMicronutrientsTable::AddAll(const std::vector<quint32>& ids,
                                      const QHash<quint32, MicronutrientValues>& amounts)
{
    // In one batch the database, once opened, cannot go before the last write.
    RecordStore::Batch batch(m_store);
    bool opened = false;
    for (quint32 id : ids) {
        const auto it = amounts.constFind(id);
        if (it == amounts.constEnd() || it->IsEmpty())
            continue;
        if (!opened)
            opened = OpenToWrite();
        m_rec.id = id;
        m_rec.values = *it;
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
    for (RecordOid o = m_store.FindFirstEqual(m_handle, key); o; o = m_store.FindFirstEqual(m_handle, key))
        if (!m_store.RemoveRecord(m_handle, o))
            return false;
    return true;
}

bool CFoodMicronutrientsTable::Copy(quint32 from, quint32 to)
{
    return Save(to, Load(from));
}

bool CFoodMicronutrientsTable::RemoveAll()
{
    return !Opened() || m_store.DeleteAllRecords(m_handle);
}
