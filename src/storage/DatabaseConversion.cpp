/*
 * Converts databases of earlier formats at start-up. ConvertTo20 walks each record type and
 * rewrites every record that still has the old layout: numbers stored as text become doubles, and
 * the record gets the full property set. ConvertTreeTo31 and RepairTree both rebuild the folder
 * tree through RebuildTree. Each conversion runs inside one RecordStore::Batch: a failing step
 * abandons it, and a commit that does not succeed sets m_failed. For each record, the steps read
 * the raw properties, fill the table's buffer from them, remove the old properties with their
 * stored types, and then Save the buffer.
 */
#include "DatabaseConversion.h"

#include "platform/IMessageBox.h"
#include "platform/NumberText.h"
#include "platform/WaitCursorScope.h"
#include "profile/EnergyRules.h"
#include "storage/CDiaryTable.h"
#include "storage/CFoodTable.h"
#include "storage/CMealTable.h"
#include "storage/CMeasuresTable.h"
#include "storage/CProfileTable.h"
#include "storage/CSubFoodTable.h"
#include "storage/CTreeTable.h"
#include "storage/RecordReader.h"

#include <map>
#include <set>

namespace {

// A number of an old record: kept as text there, as a double in the current format.
double Number(const RecordReader& r, quint16 id)
{
    const PropVal* p = r.Find(id);
    if (!p)
        return 0.0;
    return p->Type() == PropType::LpWstr ? NumberText::ToDouble(p->ToText()) : p->ToDouble();
}

std::vector<PropVal> Read(CDbTable& table)
{
    std::vector<PropVal> props;
    // Returns the raw properties of the record under the table's cursor, as stored, without going
    // through the buffer's FromProps.
    table.Store().ReadProps(table.Handle(), &props);
    return props;
}

// Removes the listed properties of the current record one by one, whatever their old type.
bool RemoveOld(CDbTable& table, const std::vector<PropVal>& props, const std::vector<quint16>& ids)
{
    // Every stored property with a listed id is removed using the type it has on disk, which in
    // the old format is often text. The loop stops at the first remove that fails.
    for (quint16 id : ids) {
        for (const PropVal& p : props) {
            if (p.Id() == id && !table.Store().RemoveProps(table.Handle(), {{id, p.Type()}}))
                return false;
        }
    }
    return true;
}

std::vector<quint16> Range(quint16 first, quint16 last)
{
    std::vector<quint16> ids;
    // Both ends are included: Range(5, 7) gives 5, 6 and 7.
    for (quint16 id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

template <typename T> std::vector<T> Join(std::vector<T> a, const std::vector<T>& b)
{
    // The first vector is taken by value, so the result is a copy with the second appended;
    // neither argument is changed.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

DatabaseConversion::DatabaseConversion(RecordStore& store, const Clock& clock, IMessageBox* messages,
                                       IWaitCursor* waitCursor)
    : m_store(store), m_clock(clock), m_messages(messages), m_waitCursor(waitCursor)
{
}

bool DatabaseConversion::Run()
{
    // Each check is stored in its own const before the results are combined. Writing them directly
    // in the || expression would let short-circuiting skip the later checks once one returned
    // true.
    const bool converted = ConvertTo20();
    const bool tree = ConvertTreeTo31();
    const bool repaired = RepairTree();
    // Folders that imports before wrote among the foods are gathered, so that the two checks
    // above read a few pages of the file at the next start, not most of it.
    CTreeTable folders(m_store);
    // Gathering is tried only when the table reopened, and its result is ignored.
    if (folders.Reopen(CTreeTable::kNodeProp))
        static_cast<void>(
            m_store.GatherRecords(folders.Handle())); // only faster reads: may be left for later
    return converted || tree || repaired;
}

bool DatabaseConversion::ConvertTo20()
{
    {
        CFoodTable foods(m_store);
        // The database counts as already converted when there is no food, or when the first food
        // already has the full property count; only that first record is checked. The braces end
        // this table object before the conversion opens its own.
        if (!foods.First() || Read(foods).size() == CFoodTable::kPropertyCount)
            return false;
    }
    if (m_messages)
        m_messages->Tell(tr("Vellamo databases will be converted to version 2.0 format. Please wait!"),
                         IMessageBox::Icon::None);
    WaitCursorScope wait(m_waitCursor);
    RecordStore::Batch batch(m_store);
    // The steps run in this order, and && stops at the first one that fails, which abandons the
    // batch. The method still returns true, because a conversion was needed; Failed() tells
    // whether it was written.
    if (!(ConvertFoods() && ConvertComponents() && ConvertDays() && ConvertEntries() && ConvertServings() &&
          ConvertProfiles()))
        batch.Abandon();
    if (!batch.Commit())
        m_failed = true;
    return true;
}

bool DatabaseConversion::ConvertFoods()
{
    CFoodTable foods(m_store);
    // Every number was text, and the energy was not kept.
    static const std::vector<quint16> changed = Join(
        std::vector<quint16>(CFoodTable::kNutrientProps.begin() + 1, CFoodTable::kNutrientProps.end()),
        {CFoodTable::kReferenceWeightProp, CFoodTable::kComponentCountProp, CFoodTable::kDefaultServingProp});
    for (RecordOid o = foods.First(); o; o = foods.Next()) {
        const std::vector<PropVal> props = Read(foods);
        // A food that already has the full property count is left as it is.
        if (props.size() == CFoodTable::kPropertyCount)
            continue;
        const RecordReader r(props);
        FoodRecord& f = foods.Buffer();
        // The buffer is reset so that fields not read here keep their defaults rather than the
        // previous food's values.
        f = FoodRecord();
        f.id = r.UInt(CDbTable::kIdProp);
        f.folderId = r.UInt(CFoodTable::kFolderProp);
        f.name = r.Text(CFoodTable::kNameProp);
        for (int n = 0; n < kNutrientCount; ++n)
            f.values.amounts[n] = Number(r, CFoodTable::kNutrientProps[n]);
        // Energy is not read from the old record. It is computed from protein, fat, carbohydrate
        // and alcohol.
        f.values[Nutrient::Energy] =
            FoodEnergyFromMacros(f.values[Nutrient::Protein], f.values[Nutrient::Fat],
                                 f.values[Nutrient::Carbohydrate], f.values[Nutrient::Alcohol]);
        f.referenceWeight = Number(r, CFoodTable::kReferenceWeightProp);
        f.componentCount = r.UInt(CFoodTable::kComponentCountProp);
        f.defaultServingId = r.UInt(CFoodTable::kDefaultServingProp);
        // The old properties are removed first; then Save writes the whole buffer, with the new
        // types, to the same record. A failure returns false, which abandons the batch.
        if (!RemoveOld(foods, props, changed) || !foods.Save())
            return false;
    }
    return true;
}

bool DatabaseConversion::ConvertComponents()
{
    CSubFoodTable parts(m_store);
    std::set<quint32> composites;
    // The set keeps each composite id once, in ascending order, however many component rows it
    // has.
    for (RecordOid o = parts.First(); o; o = parts.Next())
        composites.insert(RecordReader(Read(parts)).UInt(CSubFoodTable::kCompositeProp));
    for (quint32 id : composites) {
        const PropVal key = PropVal::UI4(CSubFoodTable::kCompositeProp, id);
        std::vector<ComponentRecord> rows;
        std::vector<RecordOid> oids;
        // Every row of this composite is collected for removal, but only the first 64 are kept.
        // With 70 rows, 70 are removed and 64 are written back.
        for (RecordOid o = m_store.FindFirstEqual(parts.Handle(), key); o;
             o = m_store.FindNextEqual(parts.Handle(), key)) {
            oids.push_back(o);
            if (rows.size() >= 64)
                continue;
            const std::vector<PropVal> props = Read(parts);
            const RecordReader r(props);
            rows.push_back({id, r.UInt(CSubFoodTable::kComponentProp), Number(r, CSubFoodTable::kWeightProp),
                            r.Text(CSubFoodTable::kServingNameProp),
                            Number(r, CSubFoodTable::kServingsProp)});
        }
        // All old rows are removed before any new row is written. A failed remove returns false,
        // which abandons the batch.
        for (RecordOid o : oids)
            if (!m_store.RemoveRecord(parts.Handle(), o))
                return false;
        for (const ComponentRecord& row : rows) {
            parts.Buffer() = row;
            // NewRecord writes the buffer whole as a new row. A return of 0 is taken as a failed
            // write.
            if (!parts.NewRecord())
                return false;
        }
    }
    return true;
}

bool DatabaseConversion::ConvertDays()
{
    CDiaryTable days(m_store, m_clock);
    // The walk uses the id index. The final Reopen on the date property gives this step its
    // result.
    days.Reopen(CDbTable::kIdProp);
    for (RecordOid o = days.First(); o; o = days.Next()) {
        const std::vector<PropVal> props = Read(days);
        if (props.size() == CDiaryTable::kPropertyCount)
            continue;
        const RecordReader r(props);
        DayRecord& d = days.Buffer();
        d = DayRecord();
        d.id = r.UInt(CDbTable::kIdProp);
        // The energy property is the diary's nutrient property at Energy's index.
        const quint16 energy = CDiaryTable::kNutrientProps[static_cast<int>(Nutrient::Energy)];
        d.date = r.Time(CDiaryTable::kDateProp);
        d.profileId = r.UInt(CDiaryTable::kProfileProp);
        d.weight = Number(r, CDiaryTable::kWeightProp);
        // Of the day's numbers, only the weight and energy are read. The other values keep
        // DayRecord's defaults.
        d.values[Nutrient::Energy] = Number(r, energy);
        // The save offers the day to the companion, as every day save does.
        if (!RemoveOld(
                days, props,
                {CDiaryTable::kWeightProp, energy, CDiaryTable::kDateProp, CDiaryTable::kProfileProp}) ||
            !days.Save())
            return false;
    }
    return days.Reopen(CDiaryTable::kDateProp);
}

bool DatabaseConversion::ConvertEntries()
{
    CMealTable entries(m_store);
    entries.Reopen(CDbTable::kIdProp);
    for (RecordOid o = entries.First(); o; o = entries.Next()) {
        const std::vector<PropVal> props = Read(entries);
        const RecordReader r(props);
        const PropVal* weight = r.Find(CMealTable::kWeightProp);
        // Entries are picked out by the type of their weight property, not by a property count. An
        // entry with no weight, or with a weight that is already numeric, is skipped.
        if (!weight || weight->Type() != PropType::LpWstr)
            continue;
        EntryRecord& e = entries.Buffer();
        e = EntryRecord();
        e.id = r.UInt(CDbTable::kIdProp);
        e.dayId = r.UInt(CMealTable::kDayProp);
        e.foodId = r.UInt(CMealTable::kFoodProp);
        e.weight = Number(r, CMealTable::kWeightProp);
        e.time = r.Time(CMealTable::kTimeProp);
        e.servings = Number(r, CMealTable::kServingsProp);
        e.servingName = r.Text(CMealTable::kServingNameProp);
        e.activity = r.UInt(CMealTable::kActivityProp);
        e.minutes = r.UInt(CMealTable::kMinutesProp);
        if (!RemoveOld(entries, props,
                       {CMealTable::kTimeProp, CMealTable::kServingNameProp, CMealTable::kActivityProp,
                        CMealTable::kMinutesProp, CMealTable::kWeightProp, CMealTable::kServingsProp}) ||
            !entries.Save())
            return false;
    }
    return entries.Reopen(CMealTable::kDayProp);
}

bool DatabaseConversion::ConvertServings()
{
    CMeasuresTable servings(m_store);
    servings.Reopen(CDbTable::kIdProp);
    for (RecordOid o = servings.First(); o; o = servings.Next()) {
        const std::vector<PropVal> props = Read(servings);
        const RecordReader r(props);
        const PropVal* weight = r.Find(CMeasuresTable::kWeightProp);
        if (!weight || weight->Type() != PropType::LpWstr)
            continue;
        ServingRecord& s = servings.Buffer();
        // The values are given in the order of ServingRecord's fields: id, food, description,
        // weight.
        s = {r.UInt(CDbTable::kIdProp), r.UInt(CMeasuresTable::kFoodProp),
             r.Text(CMeasuresTable::kDescriptionProp), Number(r, CMeasuresTable::kWeightProp)};
        if (!RemoveOld(servings, props, {CMeasuresTable::kDescriptionProp, CMeasuresTable::kWeightProp}) ||
            !servings.Save())
            return false;
    }
    return servings.Reopen(CMeasuresTable::kFoodProp);
}

bool DatabaseConversion::ConvertProfiles()
{
    CProfileTable profiles(m_store, m_clock);
    std::vector<RecordOid> oids;
    // At most kMaxProfiles (256) records are gathered first, so any profile beyond them is not
    // converted.
    for (RecordOid o = profiles.First(); o && oids.size() < kMaxProfiles; o = profiles.Next())
        oids.push_back(o);
    // Every number was text.
    using P = CProfileTable;
    // Built once from the lists of numeric properties. The amount goals are the kEnergyShareCount
    // ids that start at kFirstAmountGoalProp.
    static const std::vector<quint16> changed =
        Join(Join(std::vector<quint16>{P::kReserved405Prop, P::kStartWeightProp, P::kTargetWeightProp,
                                       P::kHeightProp, P::kGenderProp, P::kAgeProp, P::kWeeklyLossProp,
                                       P::kStartDateProp},
                  std::vector<quint16>(P::kShareGoalProps.begin(), P::kShareGoalProps.end())),
             Join(Range(P::kSodiumGoalProp, P::kCholesterolGoalProp),
                  Join(Range(P::kFirstAmountGoalProp, P::kFirstAmountGoalProp + kEnergyShareCount - 1),
                       {P::kWarningsProp, P::kFiltersProp, P::kFlagsProp})));
    for (RecordOid o : oids) {
        // A profile the cursor cannot reach is skipped rather than treated as a failure.
        if (!profiles.GoTo(o))
            continue;
        const std::vector<PropVal> props = Read(profiles);
        if (props.size() == CProfileTable::kPropertyCount)
            continue;
        const RecordReader r(props);
        ProfileRecord& p = profiles.Buffer();
        p = ProfileRecord();
        p.id = r.UInt(CDbTable::kIdProp);
        p.name = r.Text(P::kNameProp);
        p.startWeight = Number(r, P::kStartWeightProp);
        p.targetWeight = Number(r, P::kTargetWeightProp);
        p.reserved405 = Number(r, P::kReserved405Prop);
        p.height = Number(r, P::kHeightProp);
        // Gender and age are read as integers and narrowed to qint16, as are the meal fields
        // below.
        p.gender = static_cast<qint16>(r.Int(P::kGenderProp));
        p.age = static_cast<qint16>(r.Int(P::kAgeProp));
        p.weeklyLoss = Number(r, P::kWeeklyLossProp);
        p.startDate = r.Time(P::kStartDateProp);
        for (int i = 0; i < kEnergyShareCount; ++i) {
            p.shareGoals[i] = Number(r, P::kShareGoalProps[i]);
            p.amountGoals[i] = Number(r, static_cast<quint16>(P::kFirstAmountGoalProp + i));
        }
        p.fiberGoal = Number(r, P::kFiberGoalProp);
        p.sodiumGoal = Number(r, P::kSodiumGoalProp);
        p.cholesterolGoal = Number(r, P::kCholesterolGoalProp);
        p.warningsMask = r.UInt(P::kWarningsProp);
        p.filtersMask = r.UInt(P::kFiltersProp);
        for (int i = 0; i < ProfileRecord::kMeals; ++i) {
            p.mealOn[i] = static_cast<qint16>(r.Int(static_cast<quint16>(P::kFirstMealOnProp + i)));
            p.mealHour[i] = static_cast<qint16>(r.Int(static_cast<quint16>(P::kFirstMealHourProp + i)));
            p.mealShare[i] = static_cast<qint16>(r.Int(static_cast<quint16>(P::kFirstMealShareProp + i)));
        }
        p.flags = r.UInt(P::kFlagsProp);
        if (!RemoveOld(profiles, props, changed) || !profiles.Save())
            return false;
    }
    return true;
}

bool DatabaseConversion::ConvertTreeTo31()
{
    // The check fires only while a folder record named Root exists. RebuildTree removes such
    // records, so the check does not fire again after a successful run. True is returned even when
    // the rebuild fails.
    if (!CTreeTable(m_store).HasRootRecord())
        return false;
    if (m_messages)
        m_messages->Tell(tr("Nutrient Database will be converted from version 3.0 or earlier to version "
                            "3.1. Only two levels of folders are allowed in version 3.1. Folders at "
                            "deeper levels will be moved to Root folder."),
                         IMessageBox::Icon::None);
    if (!RebuildTree())
        m_failed = true;
    return true;
}

bool DatabaseConversion::RepairTree()
{
    // RebuildTree keeps only the first record of each id, so after a written repair this check
    // finds no duplicates.
    if (!CTreeTable(m_store).HasDuplicateIds())
        return false;
    if (m_messages)
        m_messages->Tell(tr("An error in the Nutrient Database has been detected. The program will "
                            "attempt to correct the problem."),
                         IMessageBox::Icon::None);
    if (!RebuildTree())
        m_failed = true;
    return true;
}

bool DatabaseConversion::RebuildTree()
{
    CTreeTable tree(m_store);
    tree.Reopen(CTreeTable::kNodeProp);
    // An empty tree needs no rebuild, and it counts as success without a batch.
    if (!tree.First())
        return true;
    WaitCursorScope wait(m_waitCursor);
    RecordStore::Batch batch(m_store);

    // The stored Root: its id becomes 0, its records go.
    quint32 rootId = 0;
    std::vector<RecordOid> roots;
    for (RecordOid o = tree.First(); o; o = tree.Next()) {
        // The id of the last Root record found is remembered, and every record named Root is
        // removed.
        if (tree.Load() && tree.Buffer().name == QLatin1String("Root")) {
            rootId = tree.Buffer().id;
            roots.push_back(o);
        }
    }
    for (RecordOid o : roots)
        if (!m_store.RemoveRecord(tree.Handle(), o))
            return false;

    // ids maps each kept folder's old id to its originId, and Root's old id maps to 0. A later
    // record whose id is already in the map is skipped. At most kMaxFolders (2048) folders are
    // kept.
    std::map<quint32, quint32> ids{{rootId, 0}};
    std::vector<FolderRecord> folders;
    for (RecordOid o = tree.First(); o && folders.size() < static_cast<size_t>(kMaxFolders);
         o = tree.Next()) {
        if (!tree.Load() || ids.count(tree.Buffer().id))
            continue; // a duplicate id, or one equal to Root's
        ids[tree.Buffer().id] = tree.Buffer().originId;
        folders.push_back(tree.Buffer());
    }
    // Each folder takes its originId as its id, and its parent is renamed through the map. For
    // example, old id 7 with origin 3, under old 5 with origin 2, becomes id 3 under 2. A parent
    // that is not in the map is kept unchanged.
    for (FolderRecord& f : folders) {
        f.id = f.originId;
        const auto parent = ids.find(f.parentId);
        if (parent != ids.end())
            f.parentId = parent->second;
    }
    // Only two levels are kept. Folders under Root form the first level, and any folder whose
    // parent is not one of them moves to Root. With A under Root, B under A and C under B, C ends
    // up under Root.
    std::set<quint32> firstLevel;
    for (const FolderRecord& f : folders) {
        if (f.parentId == 0)
            firstLevel.insert(f.id);
    }
    for (FolderRecord& f : folders) {
        if (f.parentId != 0 && !firstLevel.count(f.parentId))
            f.parentId = 0;
    }

    // Every record is deleted and each folder is then rewritten. NewRecord creates the record with
    // the folder's id and leaves the cursor on it, and Save then writes the whole folder there.
    // Any failure returns false before the commit.
    if (!m_store.DeleteAllRecords(tree.Handle()))
        return false;
    for (const FolderRecord& f : folders) {
        if (!tree.NewRecord(f.id))
            return false;
        tree.Buffer() = f;
        if (!tree.Save())
            return false;
    }
    return batch.Commit();
}
