/*
 * Wraps one database of the record store behind a handle, forwarding cursor moves, searches, reads
 * and writes to RecordStore. On top of that it creates the database on open, hands out ids above
 * the current highest, reopens in another sort order and backs up through BackupFile.
 */
#include "CDbTable.h"

#include "platform/IMessageBox.h"
#include "storage/BackupFile.h"
#include "storage/RecordReader.h"

CDbTable::CDbTable(RecordStore& store, const QString& name, quint32 typeId, std::vector<SortOrder> sorts,
                   quint16 openSort)
    : m_store(store), m_name(name), m_typeId(typeId), m_sorts(std::move(sorts)), m_openSort(openSort)
{
}

CDbTable::~CDbTable()
{
    CloseTable();
}

bool CDbTable::OpenTable()
{
    // Its result is ignored; whether the table is usable is decided by OpenDb alone.
    m_store.CreateDb(m_name, m_typeId, m_sorts); // fails harmlessly when it exists
    return m_store.OpenDb(m_handle, m_name, m_openSort);
}

quint32 CDbTable::NextId()
{
    // Relies on the table being open in id order, which NextIdThenReopen arranges; an empty table
    // or an unreadable record gives id 1.
    if (!m_store.GoToIndex(m_handle, 0, true)) // empty
        return 1;
    std::vector<PropVal> props;
    if (!m_store.ReadProps(m_handle, &props))
        return 1;
    return RecordReader(props).UInt(kIdProp) + 1;
}

quint32 CDbTable::NextIdThenReopen(quint16 order)
{
    // Each Reopen happens only when the order differs, so a table already in id order is read as
    // it is.
    if (m_handle.SortProperty() != kIdProp)
        Reopen(kIdProp);
    const quint32 id = NextId();
    if (order != kIdProp)
        Reopen(order);
    return id;
}

// An empty table has no record to move to, so these leave the cursor alone without asking
// for the count first.
RecordOid CDbTable::First()
{
    return m_store.GoToIndex(m_handle, 0, false);
}

RecordOid CDbTable::Next()
{
    return m_store.GoNext(m_handle);
}

RecordOid CDbTable::FindId(quint32 id)
{
    return FirstWith(PropVal::UI4(kIdProp, id));
}

RecordOid CDbTable::FirstWith(const PropVal& value)
{
    const RecordOid found = m_store.FindFirstEqual(m_handle, value);
    if (!found)
        m_store.GoToIndex(m_handle, 0, false);
    return found;
}

RecordOid CDbTable::NextWith(const PropVal& value)
{
    return m_store.FindNextEqual(m_handle, value);
}

bool CDbTable::DeleteCurrent()
{
    // Oid 0 means there is no current record; then nothing is removed and false is returned.
    const RecordOid oid = m_store.CurrentRecord(m_handle);
    return oid != 0 && m_store.RemoveRecord(m_handle, oid);
}

quint32 CDbTable::Count()
{
    return m_store.CountRecords(m_handle);
}

bool CDbTable::DropDatabase()
{
    return m_store.DropDb(m_handle);
}

RecordOid CDbTable::GoTo(RecordOid oid)
{
    return m_store.GoToRecord(m_handle, oid);
}

void CDbTable::CloseTable()
{
    m_store.CloseDb(m_handle);
}

bool CDbTable::Reopen(quint16 sortProp)
{
    // Closed first so that the same handle can be opened again in the new order.
    m_store.CloseDb(m_handle);
    return m_store.OpenDb(m_handle, m_name, sortProp);
}

bool CDbTable::ReadCurrent(std::vector<PropVal>* props)
{
    return m_store.ReadProps(m_handle, props);
}

RecordOid CDbTable::Write(RecordStore::WriteTarget target, const std::vector<PropVal>& props)
{
    return m_store.WriteProps(m_handle, target, props);
}

bool CDbTable::BackupTo(const QString& path, IMessageBox* messages, QString* error)
{
    return BackupFile::Write(*this, path, messages, error);
}
