/*
 * Keeps one diary record per profile and day in ZELDiary, opened in date order, and mirrors each
 * day's energy intake and weight into the exchange database shared with a companion training log.
 * Props and FromProps map a DayRecord to properties; Load reads a day and, with companion
 * exercises on, overlays the companion's expenditure and weight; Save writes the day and then
 * adds, updates or removes its exchange record in one batch. The exchange handle is opened and
 * closed around each look-up or save, and m_exOid holds only between FindExchange and
 * CloseExchange.
 */
#include "CDiaryTable.h"

#include "storage/RecordReader.h"

namespace {

const QString kExchangeDb = QString::fromLatin1(CDiaryTable::kExchangeName);

} // namespace

CDiaryTable::CDiaryTable(RecordStore& store, const Clock& clock)
    : CRecordTable(store, QStringLiteral("ZELDiary"), 500,
                   {{kIdProp, PropType::UI4}, {kDateProp, PropType::FileTime}}, kDateProp),
      m_clock(clock)
{
    // Creates ZELDiary and the exchange database before first use; the result is not checked.
    CDiaryTable::OpenTable();
}

bool CDiaryTable::OpenTable()
{
    const bool ok = CDbTable::OpenTable();
    // The exchange database is only created here, keyed by date and profile; the diary's result
    // alone is returned.
    m_store.CreateDb(kExchangeDb, 1000, {{kExDateProp, PropType::FileTime}, {kExProfileProp, PropType::UI4}});
    return ok;
}

std::vector<PropVal> CDiaryTable::Props() const
{
    std::vector<PropVal> p;
    // Properties go in stored order: id, date, profile and weight, 4 params, 12 nutrients, 7
    // reserved, exercise, then 2 reserved, which makes 4 + 4 + 12 + 7 + 1 + 2 = 30.
    p.reserve(kPropertyCount);
    p.push_back(PropVal::UI4(kIdProp, m_rec.id));
    p.push_back(PropVal::Time(kDateProp, m_rec.date));
    p.push_back(PropVal::UI4(kProfileProp, m_rec.profileId));
    p.push_back(PropVal::R8(kWeightProp, m_rec.weight));
    for (int i = 0; i < 4; ++i)
        p.push_back(PropVal::R8(static_cast<quint16>(kFirstParamProp + i), m_rec.params[i]));
    for (int i = 0; i < kNutrientCount; ++i)
        p.push_back(PropVal::R8(kNutrientProps[i], m_rec.values.amounts[i]));
    for (size_t i = 0; i < 7; ++i)
        p.push_back(PropVal::R8(kReservedProps[i], 0.0));
    p.push_back(PropVal::R8(kExerciseProp, m_rec.exercise));
    for (size_t i = 7; i < kReservedProps.size(); ++i)
        p.push_back(PropVal::R8(kReservedProps[i], 0.0)); // after the exercise, as stored
    return p;
}

quint32 CDiaryTable::NewRecord()
{
    // The id comes from NextIdThenReopen, which reads the highest id in id order and reopens the
    // diary in date order.
    return AddRecord([&] { return NextIdThenReopen(kDateProp); });
}

void CDiaryTable::FromProps(const RecordReader& r)
{
    m_rec.id = r.UInt(kIdProp);
    m_rec.date = r.Time(kDateProp);
    m_rec.profileId = r.UInt(kProfileProp);
    m_rec.weight = r.Double(kWeightProp);
    for (int i = 0; i < 4; ++i)
        m_rec.params[i] = r.Double(static_cast<quint16>(kFirstParamProp + i));
    // Reset first so that nothing of the previously loaded record remains in the values.
    m_rec.values = NutrientValues();
    for (int i = 0; i < kNutrientCount; ++i)
        m_rec.values.amounts[i] = r.Double(kNutrientProps[i]);
    m_rec.exercise = r.Double(kExerciseProp);
}

bool CDiaryTable::Load()
{
    if (!CRecordTable::Load())
        return false;
    MergeCompanionFigures();
    return true;
}

void CDiaryTable::MergeCompanionFigures()
{
    if (!m_useCompanion)
        return;
    Exchange found;
    // A failed open of the exchange database counts as no record, so the exercise becomes 0.
    if (LookUpExchange(m_rec.date, m_rec.profileId, &found)) {
        m_rec.exercise = found.expenditure;
        // Only a positive companion weight replaces the diary's, so a companion record without a
        // weight keeps the entered one.
        if (found.weight > 0)
            m_rec.weight = found.weight;
    } else {
        m_rec.exercise = 0;
    }
}

bool CDiaryTable::LookUpExchange(FileTime date, quint32 profileId, Exchange* out)
{
    if (!OpenExchange())
        return false;
    const bool found = FindExchange(date, profileId);
    // `out` may be null to test presence only; m_exchange holds the found record either way.
    if (found && out)
        *out = m_exchange;
    CloseExchange();
    return found;
}

bool CDiaryTable::Save()
{
    // One transaction, so a companion write between the look-up and the update is not lost.
    RecordStore::Batch batch(m_store);
    // On failure the batch is abandoned, so no part of the save is committed.
    if (!CRecordTable::Save()) {
        batch.Abandon();
        return false;
    }
    // When the exchange database cannot be opened, the day is still committed without it.
    if (OpenExchange()) {
        const bool written = FindExchange(m_rec.date, m_rec.profileId)
                                 ? UpdateExchange()
                                 : AddExchange(m_rec.date, m_rec.profileId);
        // Closed before the result is checked so that the handle is released on both paths.
        CloseExchange();
        if (!written) {
            batch.Abandon();
            return false;
        }
    }
    return batch.Commit();
}

bool CDiaryTable::OpenExchange()
{
    return m_store.OpenDb(m_exHandle, kExchangeDb, kExDateProp);
}

void CDiaryTable::CloseExchange()
{
    m_store.CloseDb(m_exHandle);
    m_exOid = 0;
}

bool CDiaryTable::FindExchange(FileTime date, quint32 profileId)
{
    // Cleared first so that UpdateExchange sees no oid left from an earlier search.
    m_exOid = 0;
    if (m_store.IsEmpty(m_exHandle))
        return false;
    m_store.GoToIndex(m_exHandle, 0, false);
    const PropVal key = PropVal::Time(kExDateProp, date);
    static const std::vector<quint16> ids = {kExDateProp,   kExStampProp,       kExProfileProp,
                                             kExIntakeProp, kExExpenditureProp, kExWeightProp};
    // Several records can share a date, one for each profile; the first readable one of the
    // profile wins, and records that fail to read are skipped.
    for (RecordOid oid = m_store.FindFirstEqual(m_exHandle, key); oid;
         oid = m_store.FindNextEqual(m_exHandle, key)) {
        m_store.GoToRecord(m_exHandle, oid);
        std::vector<PropVal> props;
        // Reads only the six listed properties.
        if (!m_store.ReadProps(m_exHandle, &props, &ids))
            continue;
        const RecordReader r(props);
        if (r.UInt(kExProfileProp) != profileId)
            continue;
        m_exchange.date = r.Time(kExDateProp);
        m_exchange.stamp = r.UInt(kExStampProp);
        m_exchange.profileId = r.UInt(kExProfileProp);
        m_exchange.intake = r.Double(kExIntakeProp);
        m_exchange.expenditure = r.Double(kExExpenditureProp);
        m_exchange.weight = r.Double(kExWeightProp);
        m_exOid = oid;
        return true;
    }
    return false;
}

bool CDiaryTable::AddExchange(FileTime date, quint32 profileId)
{
    const double intake = m_rec.values[Nutrient::Energy];
    // A day with neither intake nor weight adds no record and still counts as success.
    if (intake <= 0 && m_rec.weight <= 0)
        return true;
    return m_store.WriteProps(m_exHandle, RecordStore::WriteTarget::New,
                              {PropVal::Time(kExDateProp, date),
                               PropVal::UI4(kExStampProp, m_clock.NowFileTime().SecondsSince1970()),
                               PropVal::UI4(kExProfileProp, profileId), PropVal::R8(kExIntakeProp, intake),
                               PropVal::R8(kExExpenditureProp, 0.0),
                               PropVal::R8(kExWeightProp, m_rec.weight)}) != 0;
}

bool CDiaryTable::UpdateExchange()
{
    // m_exOid must come from a FindExchange in the same opening; without it the update fails.
    if (m_exOid == 0 || !m_store.GoToRecord(m_exHandle, m_exOid))
        return false;
    const double intake = m_rec.values[Nutrient::Energy];
    // A record whose expenditure, intake and weight are all 0 is removed rather than kept empty; a
    // nonzero companion expenditure keeps it.
    if (m_exchange.expenditure == 0 && intake == 0 && m_rec.weight == 0)
        return m_store.RemoveRecord(m_exHandle, m_exOid);
    // Keeps the stored date and the companion's expenditure, and replaces intake, weight and
    // profile from the diary, with a new stamp.
    return m_store.WriteProps(m_exHandle, RecordStore::WriteTarget::Current,
                              {PropVal::Time(kExDateProp, m_exchange.date),
                               PropVal::UI4(kExStampProp, m_clock.NowFileTime().SecondsSince1970()),
                               PropVal::UI4(kExProfileProp, m_rec.profileId),
                               PropVal::R8(kExIntakeProp, intake),
                               PropVal::R8(kExExpenditureProp, m_exchange.expenditure),
                               PropVal::R8(kExWeightProp, m_rec.weight)}) != 0;
}

bool CDiaryTable::SeekDay(FileTime date, quint32 profileId)
{
    if (m_store.IsEmpty(m_handle))
        return false;
    const PropVal key = PropVal::Time(kDateProp, date);
    // Load runs for each record of the date, so m_rec ends on the last one tried, and with
    // companion exercises on each of them opens the exchange database. When no record has the
    // date, FirstWith leaves the cursor on the first record.
    for (RecordOid oid = FirstWith(key); oid; oid = NextWith(key)) {
        if (Load() && m_rec.profileId == profileId)
            return true;
    }
    return false;
}

bool CDiaryTable::FindDay(FileTime date, quint32 profileId)
{
    const RecordOid remembered = CurrentRecord();
    if (SeekDay(date, profileId))
        return true;
    // Only the cursor goes back; m_rec keeps whatever SeekDay loaded last.
    GoTo(remembered);
    return false;
}

bool CDiaryTable::PreviousDayOfProfile(quint32 profileId)
{
    // Steps through date order past other profiles' days; when none is left, the loop ends at the
    // edge and returns false.
    while (m_store.GoPrevious(m_handle)) {
        if (Load() && m_rec.profileId == profileId)
            return true;
    }
    return false;
}

bool CDiaryTable::NextDayOfProfile(quint32 profileId)
{
    while (m_store.GoNext(m_handle)) {
        if (Load() && m_rec.profileId == profileId)
            return true;
    }
    return false;
}
