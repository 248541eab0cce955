/*
 * Maps folder records to and from the ZELTree table's properties and answers the tree's queries:
 * the next free node id, lookups by node and by parent, and the two start-up checks that
 * DatabaseConversion runs. Each query first reopens the table on the index it needs, the node
 * property or the parent property. NextNodeId and the two checks close the table again when they
 * are done. The lookups leave it open, so NextChild can continue from where FirstChild stopped.
 */
#include "CTreeTable.h"

#include "storage/RecordReader.h"

CTreeTable::CTreeTable(RecordStore& store)
    : CRecordTable(store, QStringLiteral("ZELTree"), 29176,
                   {{kNodeProp, PropType::UI4}, {kParentProp, PropType::UI4}, {kOriginProp, PropType::UI4}},
                   0)
{
    OpenTable();
}

std::vector<PropVal> CTreeTable::Props() const
{
    return {PropVal::UI4(kNodeProp, m_rec.id), PropVal::UI4(kParentProp, m_rec.parentId),
            PropVal::UI4(kOriginProp, m_rec.originId), PropVal::Text(kNameProp, m_rec.name)};
}

quint32 CTreeTable::NextNodeId()
{
    Reopen(kNodeProp);
    quint32 id = 1;
    std::vector<PropVal> props;
    // An empty table gives 1. Otherwise the record that GoToIndex(0, true) reaches on the node
    // index supplies the id, plus one; a stored 41 gives 42. If any step fails, the result stays
    // 1.
    if (!m_store.IsEmpty(m_handle) && m_store.GoToIndex(m_handle, 0, true) &&
        m_store.ReadProps(m_handle, &props))
        id = RecordReader(props).UInt(kNodeProp) + 1;
    CloseTable();
    return id;
}

quint32 CTreeTable::NewRecord(quint32 id)
{
    return AddRecord([&] {
        // NextNodeId closes the table, so it is reopened before AddRecord writes. The lambda runs
        // inside AddRecord's batch, so the id is read and written under one lock.
        const quint32 newId = id != 0 ? id : NextNodeId();
        Reopen(kNodeProp);
        return newId;
    });
}

void CTreeTable::FromProps(const RecordReader& r)
{
    m_rec.id = r.UInt(kNodeProp);
    m_rec.parentId = r.UInt(kParentProp);
    m_rec.originId = r.UInt(kOriginProp);
    m_rec.name = r.Text(kNameProp);
}

RecordOid CTreeTable::FindNode(quint32 id)
{
    Reopen(kNodeProp);
    return FirstWith(PropVal::UI4(kNodeProp, id));
}

RecordOid CTreeTable::FirstChild(quint32 parentId)
{
    Reopen(kParentProp);
    return FirstWith(PropVal::UI4(kParentProp, parentId));
}

// This continues from the position FirstChild left, so FirstChild must come first, and nothing may
// move the cursor between the two calls.
RecordOid CTreeTable::NextChild(quint32 parentId)
{
    return NextWith(PropVal::UI4(kParentProp, parentId));
}

bool CTreeTable::HasRootRecord()
{
    Reopen(kNodeProp);
    // The name has no index: the records' bytes are searched, which is quick at every start.
    const bool found = m_store.AnyRecordHolds(m_handle, PropVal::Text(kNameProp, QStringLiteral("Root")));
    CloseTable();
    return found;
}

bool CTreeTable::HasDuplicateIds()
{
    Reopen(kNodeProp);
    bool duplicate = false;
    bool havePrevious = false;
    quint32 previous = 0;
    // The table was reopened on the node property, so equal ids sit next to each other. The
    // visitor stops at the first pair: the ids 3, 5, 5 stop at the second 5.
    m_store.ForEachRecord(m_handle, [&](const std::vector<PropVal>& props) {
        const quint32 id = RecordReader(props).UInt(kNodeProp);
        duplicate = havePrevious && id == previous;
        previous = id;
        havePrevious = true;
        return !duplicate;
    });
    CloseTable();
    return duplicate;
}
