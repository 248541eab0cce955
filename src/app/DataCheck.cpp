#include "DataCheck.h"

#include "fooddb/CompositeGraph.h"
#include "platform/RecordStore.h"
#include "storage/CDiaryTable.h"
#include "storage/CFoodMicronutrientsTable.h"
#include "storage/CFoodTable.h"
#include "storage/CMealTable.h"
#include "storage/CSubFoodTable.h"
#include "storage/CTreeTable.h"

#include <map>
#include <set>

namespace {

// Every record of a table in id order, with where it lies.
template <typename Table, typename Visit> void Walk(Table& table, quint16 idOrder, Visit visit)
{
    table.Reopen(idOrder);
    for (RecordOid o = table.First(); o; o = table.Next())
        if (table.Load())
            visit(o, table.Buffer());
}

// The record gets the next free id of its table.
template <typename Table> bool Renumber(Table& table, RecordOid oid)
{
    const quint32 id = table.NextIdThenReopen(CDbTable::kIdProp);
    if (!table.GoTo(oid) || !table.Load())
        return false;
    table.Buffer().id = id;
    return table.Save();
}

} // namespace

DataCheck::DataCheck(RecordStore& store, const Clock& clock) : m_store(store), m_clock(clock) {}

std::vector<DataCheck::Problem> DataCheck::Find(bool nutrientOnly)
{
    RecordStore::Snapshot snapshot(m_store);
    std::vector<Problem> found;
    {
        CFoodTable foods(m_store);
        std::set<quint32> seen;
        Walk(foods, CDbTable::kIdProp, [&](RecordOid o, const FoodRecord& f) {
            if (!seen.insert(f.id).second)
                found.push_back({Kind::DuplicateFood, tr("two foods have the id %1").arg(f.id), o, f.id});
        });
    }
    if (!nutrientOnly) {
        CMealTable entries(m_store);
        std::set<std::pair<quint32, quint32>> seen;
        Walk(entries, CDbTable::kIdProp, [&](RecordOid o, const EntryRecord& e) {
            if (!seen.insert({e.dayId, e.id}).second)
                found.push_back({Kind::DuplicateEntry,
                                 tr("two entries of the day record %1 have the id %2").arg(e.dayId).arg(e.id),
                                 o, e.id});
        });
        CDiaryTable days(m_store, m_clock);
        std::map<std::pair<quint32, qint64>, quint32> kept;
        Walk(days, CDbTable::kIdProp, [&](RecordOid o, const DayRecord& d) {
            const auto [it, first] = kept.insert({{d.profileId, d.date.Date().Ticks()}, d.id});
            if (!first)
                found.push_back(
                    {Kind::DuplicateDay,
                     tr("profile %1 has two day records for %2").arg(d.profileId).arg(d.date.IsoDate()), o,
                     it->second});
        });
    }
    {
        CTreeTable tree(m_store);
        // Two folders of one id are the start-up repair's: it renumbers the tree.
        std::map<quint32, quint32> parents;
        std::map<quint32, RecordOid> where;
        Walk(tree, CTreeTable::kNodeProp, [&](RecordOid o, const FolderRecord& f) {
            if (parents.insert({f.id, f.parentId}).second)
                where[f.id] = o;
        });
        for (const auto& [id, parent] : parents) {
            if (parent != 0 && parent != id && !parents.count(parent))
                found.push_back({Kind::FolderParentMissing,
                                 tr("the parent %1 of folder %2 does not exist").arg(parent).arg(id),
                                 where[id], id});
        }
        // A walk up from each folder either reaches Root or comes back to a folder it passed.
        std::set<quint32> reported;
        for (const auto& [id, parent] : parents) {
            std::set<quint32> passed{id};
            for (quint32 up = parent; up != 0 && parents.count(up); up = parents[up]) {
                if (up == id) {
                    if (reported.insert(id).second)
                        found.push_back({Kind::FolderCycle,
                                         parent == id ? tr("folder %1 is its own parent").arg(id)
                                                      : tr("folder %1 lies inside itself").arg(id),
                                         where[id], id});
                    break;
                }
                if (!passed.insert(up).second)
                    break; // a cycle above this folder, reported from a folder on it
            }
        }
    }
    const std::vector<quint32> cycle = CompositeGraph::Read(m_store).FirstCycle();
    if (!cycle.empty())
        found.push_back({Kind::CompositeCycle,
                         tr("a food holds itself: %1").arg(CompositeGraph::Describe(cycle)), 0, cycle.back(),
                         cycle.front()});
    return found;
}

bool DataCheck::Fix(const Problem& p)
{
    switch (p.kind) {
    case Kind::DuplicateFood: {
        // Both foods had the id's micronutrients: the renumbered one keeps a copy of them.
        CFoodTable foods(m_store);
        CFoodMicronutrientsTable micronutrients(m_store);
        if (!Renumber(foods, p.oid) || !foods.GoTo(p.oid) || !foods.Load())
            return false;
        return micronutrients.Copy(p.id, foods.Buffer().id);
    }
    case Kind::DuplicateEntry: {
        CMealTable entries(m_store);
        return Renumber(entries, p.oid);
    }
    case Kind::DuplicateDay: {
        // The second record's entries join the first; its weight and values fill what the first lacks.
        CDiaryTable days(m_store, m_clock);
        days.Reopen(CDbTable::kIdProp);
        if (!days.GoTo(p.oid) || !days.Load())
            return false;
        const DayRecord second = days.Buffer();
        if (second.id != p.id) {
            CMealTable entries(m_store);
            std::vector<RecordOid> moved;
            for (RecordOid o = entries.FirstOfDay(second.id); o; o = entries.NextOfDay(second.id))
                moved.push_back(o);
            for (RecordOid o : moved) {
                if (!entries.GoTo(o) || !entries.Load())
                    return false;
                entries.Buffer().dayId = p.id;
                if (!entries.Save())
                    return false;
            }
        }
        if (!days.GoTo(p.oid) || !days.DeleteCurrent())
            return false;
        if (!days.FindId(p.id) || !days.Load())
            return true;
        DayRecord& first = days.Buffer();
        if (first.weight <= 0)
            first.weight = second.weight;
        for (size_t k = 0; k < first.params.size(); ++k)
            if (first.params[k] == 0)
                first.params[k] = second.params[k];
        return days.Save();
    }
    case Kind::FolderParentMissing:
    case Kind::FolderCycle: {
        CTreeTable tree(m_store);
        tree.Reopen(CTreeTable::kNodeProp);
        if (!tree.GoTo(p.oid) || !tree.Load())
            return false;
        tree.Buffer().parentId = 0;
        return tree.Save();
    }
    case Kind::CompositeCycle: {
        // The component row that closes the cycle goes; the recipe keeps the rest.
        CSubFoodTable parts(m_store);
        for (RecordOid o = parts.First(); o; o = parts.Next()) {
            if (parts.Load() && parts.Buffer().compositeId == p.id && parts.Buffer().componentId == p.other)
                return parts.DeleteCurrent();
        }
        return false;
    }
    }
    return false;
}

bool DataCheck::Repair(QStringList* done)
{
    std::vector<Problem> problems = Find(false);
    if (problems.empty())
        return true; // nothing to write: a read-only file passes
    RecordStore::Batch batch(m_store);
    // A repair may uncover another (a folder cycle behind a missing parent): looked for again
    // until none is left. Each round ends a problem for good, so the rounds are bounded.
    for (; !problems.empty(); problems = Find(false)) {
        for (const Problem& p : problems) {
            if (!Fix(p))
                return false;
            *done << p.text;
            if (p.kind == Kind::FolderCycle || p.kind == Kind::CompositeCycle)
                break; // one cut may end other cycles too
        }
    }
    return batch.Commit();
}
