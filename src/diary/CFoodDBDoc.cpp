/*
 * Holds the state of the open profile and the displayed day, and turns the user's actions into
 * writes to the shared record store. Every change to a day goes through ChangeDay. Inside one
 * Batch it opens or makes the day, applies the change, recomputes the figures through ComputeDay
 * and stores them, then commits. If any step fails, it recomputes from what is stored. Profiles
 * are opened by moving the kOpen mark within a batch. The tables are cursors over the store, so
 * code that switches a table's order with Reopen switches it back. The observers are told of
 * changes through UpdateAllViews.
 */
#include "CFoodDBDoc.h"

#include "diary/ActivityTable.h"
#include "diary/IDatePicker.h"
#include "diary/IDocumentObserver.h"
#include "diary/IExerciseDatabaseDialog.h"
#include "diary/IExercisePropertiesDialog.h"
#include "diary/IFoodChooser.h"
#include "diary/IMealPropertiesDialog.h"
#include "diary/MealsPattern.h"
#include "diary/RequirementChecks.h"
#include "platform/CrashPoint.h"
#include "profile/EnergyRules.h"
#include "profile/Measures.h"

#include <algorithm>
#include <functional>

// Members are built in declaration order, so m_sumFoods and m_subFoods must be declared before
// m_foodRecords, which is built from them. The displayed day starts as the clock's today.
CFoodDBDoc::CFoodDBDoc(RecordStore& store, const Clock& clock)
    : m_store(store), m_clock(clock), m_recent(store), m_measures(store), m_foods(store), m_meals(store),
      m_profiles(store, clock), m_diary(store, clock), m_sumFoods(store), m_subFoods(store),
      m_foodRecords(m_sumFoods, m_subFoods), m_plan(store, clock), m_currentDate(clock.Today())
{
}

CFoodDBDoc::~CFoodDBDoc() = default;

void CFoodDBDoc::AddObserver(IDocumentObserver* view)
{
    // A view added twice is kept once, so one RemoveObserver call detaches it.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CFoodDBDoc::RemoveObserver(IDocumentObserver* view)
{
    // Removes every copy; a view that was never added is ignored.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CFoodDBDoc::UpdateAllViews()
{
    const std::vector<IDocumentObserver*> views = m_views; // a view may detach while updating
    for (IDocumentObserver* v : views)
        v->OnDocumentUpdate();
}

// ---- profiles ----------------------------------------------------------------------------------

void CFoodDBDoc::ProfileOpened()
{
    m_profileOpen = true;
    // Runs after every open and save, so the units and the companion-exercise option always follow
    // the profile's stored flags.
    SetMeasures(Profile().flags);
    m_diary.SetUseCompanionExercises(Profile().Has(CProfileTable::kCompanionExercises));
}

bool CFoodDBDoc::SaveProfile()
{
    // Refuses when no profile is open, or when the open profile's id can no longer be found in the
    // table.
    if (!m_profileOpen || !m_profiles.FindId(Profile().id))
        return false;
    const bool ok = m_profiles.Save();
    ProfileOpened(); // settings may have changed units or the companion option
    return ok;
}

bool CFoodDBDoc::OpenMarkedProfile()
{
    // The first profile found with the mark is opened. A record that fails to load is skipped, not
    // treated as an error.
    for (RecordOid o = m_profiles.First(); o; o = m_profiles.Next()) {
        if (m_profiles.Load() && Profile().Has(CProfileTable::kOpen)) {
            ProfileOpened();
            return true;
        }
    }
    m_profileOpen = false;
    return false;
}

bool CFoodDBDoc::OpenProfile(quint32 id)
{
    if (!m_profiles.FindId(id))
        return false;
    // The marks move in one step: a failed write leaves the profile that was open marked, and open.
    bool ok = false;
    {
        RecordStore::Batch batch(m_store);
        // The order matters. Clearing the marks walks the cursor across every profile, so the
        // target must be found and loaded again before it is marked. A false at any step skips
        // Commit.
        ok = ClearOpenMarks() && m_profiles.FindId(id) && m_profiles.Load() && MarkOpen() && batch.Commit();
    }
    if (!ok) {
        OpenMarkedProfile();
        return false;
    }
    ProfileOpened();
    UpdateAllViews();
    return true;
}

quint32 CFoodDBDoc::NewProfile(const QString& name)
{
    quint32 id = 0;
    bool ok = false;
    {
        RecordStore::Batch batch(m_store);
        // NewRecord returns 0 when it fails; otherwise the new profile is the cursor's buffer,
        // ready to be named and marked.
        ok = ClearOpenMarks() && (id = m_profiles.NewRecord()) != 0;
        // An empty name keeps whatever NewRecord gave the record.
        if (ok && !name.isEmpty())
            Profile().name = name;
        ok = ok && MarkOpen() && batch.Commit();
    }
    if (!ok) {
        OpenMarkedProfile(); // the profile that was open stays so
        return 0;
    }
    ProfileOpened();
    UpdateAllViews();
    return id;
}

bool CFoodDBDoc::MarkOpen()
{
    Profile().Set(CProfileTable::kOpen, true);
    return m_profiles.Save();
}

bool CFoodDBDoc::ClearOpenMarks()
{
    // Every profile: a mark left behind would open the wrong profile at the next start.
    m_profileOpen = false;
    for (RecordOid o = m_profiles.First(); o; o = m_profiles.Next()) {
        if (!m_profiles.Load() || !Profile().Has(CProfileTable::kOpen))
            continue;
        Profile().Set(CProfileTable::kOpen, false);
        // Stops at the first failed save; the caller's uncommitted batch then undoes the marks
        // already cleared.
        if (!m_profiles.Save())
            return false;
    }
    return true;
}

bool CFoodDBDoc::DeleteProfile(quint32 id)
{
    // Tables of our own: the document's cursors stay valid for what remains.
    CDiaryTable days(m_store, m_clock);
    CMealTable entries(m_store);
    CProfileTable profiles(m_store, m_clock);
    if (!profiles.FindId(id))
        return false;
    RecordStore::Batch batch(m_store);
    RecordOid o = days.First();
    while (o) {
        if (!days.Load() || days.Buffer().profileId != id) {
            o = days.Next();
            continue;
        }
        const quint32 dayId = days.Buffer().id;
        // FirstOfDay is asked again after each delete. The loop ends only when the day has no
        // entries left, whatever the delete did to the cursor.
        while (entries.FirstOfDay(dayId))
            if (!entries.DeleteCurrent())
                return false; // the batch rolls back
        if (!days.DeleteCurrent())
            return false;
        o = days.Next(); // the cursor keeps its place in the order after its record is gone
    }
    // The profile goes last, after all its days and their entries. Any failure returns before
    // Commit, so nothing is deleted.
    if (!profiles.FindId(id) || !profiles.DeleteCurrent() || !batch.Commit())
        return false;
    // Deleting the open profile leaves the document with no open profile.
    if (m_profileOpen && Profile().id == id)
        m_profileOpen = false;
    return true;
}

// ---- the displayed day -----------------------------------------------------------------------

void CFoodDBDoc::SetCurrentDate(const IDatePicker& picker)
{
    SetCurrentDate(picker.Date());
}

void CFoodDBDoc::ShowCurrentDate(IDatePicker& picker) const
{
    picker.SetDate(m_currentDate);
}

bool CFoodDBDoc::OpenDay()
{
    const quint32 profile = Profile().id;
    // Looked up and made under one write lock: another writer cannot make the same day between.
    RecordStore::Batch batch(m_store);
    // The day exists, so nothing is written; the result is that of committing the empty batch.
    if (m_diary.FindDay(m_currentDate, profile))
        return batch.Commit();
    if (!m_diary.NewRecord())
        return false;
    DayRecord& day = m_diary.Buffer();
    day.date = m_currentDate;
    day.profileId = profile;
    // A new day takes what the companion already recorded for it, so the first save keeps it.
    m_diary.MergeCompanionFigures();
    if (m_diary.Save() && batch.Commit())
        return true;
    m_diary.FindDay(m_currentDate, profile); // nothing made: the cursor leaves the rolled-back record
    return false;
}

bool CFoodDBDoc::RefreshIfChangedElsewhere()
{
    // ComputeDay records the store's version. A different version means something has written to
    // the store since the last computation.
    if (!m_profileOpen || m_store.DataVersion() == m_seenVersion)
        return false;
    OpenDay();
    // ComputeDay records the new version, so the next call returns false until the store changes
    // again.
    ComputeDay(m_diary.Buffer().id);
    return true;
}

bool CFoodDBDoc::SaveDay(double weightKg, const std::array<double, 4>& params)
{
    return ChangeDay([&] {
        // The buffer is the day as OpenDay just read or made it, so only weight and params change
        // on top of what is stored.
        DayRecord& day = m_diary.Buffer();
        day.weight = weightKg;
        day.params = params;
        return m_diary.Save();
    });
}

bool CFoodDBDoc::SaveDay()
{
    // What is stored stays as it is, another program's latest writes included: only the figures.
    return ChangeDay([] { return true; });
}

bool CFoodDBDoc::ChangeDay(const std::function<bool()>& change)
{
    bool ok = false;
    {
        // Under the write lock no other program can add to the day between the look and the
        // write: OpenDay reads the day as stored, and the figures are computed from what is
        // stored, another program's work included.
        RecordStore::Batch batch(m_store);
        // OpenDay must run first, so the change acts on the displayed day's buffer.
        // StoreDayFigures runs after the change, so the stored figures include it.
        ok = OpenDay() && change() && StoreDayFigures() && batch.Commit();
    }
    if (!ok) {
        // The figures of what is stored, nothing of the change; a day it made is gone with it.
        const bool stored = m_diary.FindDay(m_currentDate, Profile().id);
        // With no day stored, the id 0 is used, which stands for no day's entries.
        ComputeDay(stored ? m_diary.Buffer().id : 0);
    }
    return ok;
}

bool CFoodDBDoc::StoreDayFigures()
{
    // The change may have left the cursor elsewhere; the figures belong to the displayed day.
    if (!m_diary.FindDay(m_currentDate, Profile().id))
        return false;
    ComputeDay(m_diary.Buffer().id);
    // The figures are saved in the caller's batch, together with the change they reflect.
    return m_diary.Save();
}

void CFoodDBDoc::ComputeDay(quint32 dayId)
{
    // The figures are read under a Snapshot of the store, held for the whole computation.
    RecordStore::Snapshot snapshot(m_store);
    // Taken before the reads, so a write that lands after the snapshot still shows as a new
    // version at the next refresh.
    m_seenVersion = m_store.DataVersion();
    const LocalDateTime now = m_clock.Now();
    const FileTime today = FileTime::FromLocal(now).Date();
    // Weight and requirement are those of today by the clock, not of the displayed date.
    m_weight = m_plan.WeightOnDay(Profile(), today);
    m_requiredCalories = m_plan.RequiredCalories(Profile(), today);
    // Moves the diary cursor back to the displayed day; its buffer takes the totals at the end.
    // ComputeDay itself does not save them.
    m_diary.FindDay(m_currentDate, Profile().id);

    m_totals = NutrientValues();
    m_expenditure = 0.0;
    m_meals.ForEachOfDay(dayId, [this](const EntryRecord& e) {
        if (e.IsExercise()) {
            // Exercise calories use the weight set just above, so the weight must be computed
            // before the entries are summed.
            m_expenditure += ExerciseCalories(e.activity, e.minutes, m_weight);
        } else {
            FoodData food;
            m_foodRecords.LoadFood(e.foodId, &food);
            AddScaledFood(m_totals, food.values, e.weight);
        }
        return true;
    });
    // With the companion option, the companion's recorded expenditure replaces the sum of the
    // entries, and it is 0 when none is recorded.
    if (Profile().Has(CProfileTable::kCompanionExercises)) {
        CDiaryTable::Exchange found;
        m_expenditure = m_diary.LookUpExchange(m_currentDate, Profile().id, &found) ? found.expenditure : 0.0;
    }
    // A calorie target set by the user wins: 1800 with 300 burned gives 2100. Otherwise the target
    // is the requirement less the daily deficit, plus what was burned; if DailyDeficit gave 500,
    // then 2200 - 500 + 300 = 2000.
    if (Profile().userCalories > 0)
        m_calorieFigure = Profile().userCalories + m_expenditure;
    else
        m_calorieFigure = m_requiredCalories - DailyDeficit(Profile().weeklyLoss) + m_expenditure;
    // The share of the day's allowance that is due by the current hour.
    m_fraction = MealsPatternFraction(now.hour);

    DayRecord& day = m_diary.Buffer();
    day.values.amounts = m_totals.amounts;
    day.exercise = m_expenditure;
}

// ---- changes -----------------------------------------------------------------------------------

FileTime CFoodDBDoc::WithTimeOfDay(FileTime date, int hour, int minute) const
{
    LocalDateTime t = date.ToLocal();
    t.hour = hour;
    t.minute = minute;
    return FileTime::FromLocal(t);
}

CFoodDBDoc::Serving CFoodDBDoc::DefaultServing(quint32 foodId)
{
    // An unknown or unreadable food gives an empty Serving.
    if (!m_foods.FindId(foodId) || !m_foods.Load())
        return {};
    const FoodRecord& food = m_foods.Buffer();
    return FoodServing::DefaultOf(m_measures, food.defaultServingId, food.referenceWeight);
}

CFoodDBDoc::Amount CFoodDBDoc::OfferedAmount(quint32 foodId)
{
    // The amount of the food's last use is offered first. Without one, the default serving is
    // offered, as one serving.
    std::optional<RecentFoodRecord> used = RecentFood(foodId);
    if (used)
        return {used->servingName, used->weight, used->servings};
    const Serving serving = DefaultServing(foodId);
    return {serving.name, serving.grams, 1.0};
}

std::optional<RecentFoodRecord> CFoodDBDoc::RecentFood(quint32 foodId)
{
    // Looked up in id order; the record is copied before the table goes back to last-use order.
    m_recent.Reopen(CDbTable::kIdProp);
    const bool found = m_recent.FindId(foodId) && m_recent.Load();
    const RecentFoodRecord used = m_recent.Buffer();
    m_recent.Reopen(CLruFoodsTable::kLastUseProp);
    if (!found)
        return std::nullopt;
    return used;
}

quint32 CFoodDBDoc::AddEntry(const EntryRecord& fields)
{
    // An entry needs a current day to belong to.
    if (!m_diary.CurrentRecord())
        return 0;
    // The entry is written whole or not at all.
    RecordStore::Batch batch(m_store);
    const quint32 id = m_meals.NewRecord();
    EntryRecord& e = m_meals.Buffer();
    // The caller's fields are copied whole, then id and dayId are overwritten, so any values the
    // caller set there are ignored.
    e = fields;
    e.id = id;
    e.dayId = m_diary.Buffer().id;
    if (id == 0 || !m_meals.Save())
        return 0;
    return batch.Commit() ? id : 0;
}

namespace {

EntryRecord MealFields(quint32 foodId, double grams, double servings, const QString& servingName,
                       FileTime time)
{
    EntryRecord e;
    e.foodId = foodId;
    e.weight = grams;
    e.servings = servings;
    e.servingName = servingName;
    e.time = time;
    return e;
}

} // namespace

quint32 CFoodDBDoc::AddMealEntry(quint32 foodId, double grams, double servings, const QString& servingName,
                                 FileTime time)
{
    quint32 id = 0;
    const bool ok = ChangeDay(
        [&] { return (id = AddEntry(MealFields(foodId, grams, servings, servingName, time))) != 0; });
    return ok ? id : 0;
}

quint32 CFoodDBDoc::LogMeal(quint32 foodId, const QString& foodName, double grams, double servings,
                            const QString& servingName, FileTime time)
{
    return LogMeal([foodId] { return foodId; }, foodName, grams, servings, servingName, time);
}

quint32 CFoodDBDoc::LogMeal(const std::function<quint32()>& food, const QString& foodName, double grams,
                            double servings, const QString& servingName, FileTime time)
{
    quint32 id = 0;
    const bool ok = ChangeDay([&] {
        // Asked inside the change, under the write lock. A 0 id fails the whole change, and
        // nothing is written for the day.
        const quint32 foodId = food();
        if (foodId == 0)
            return false;
        id = AddEntry(MealFields(foodId, grams, servings, servingName, time));
        // The food is noted as recently used only after its entry has been written, in the same
        // batch.
        return id != 0 && NoteRecentFood(foodId, foodName, grams, servingName, servings);
    });
    return ok ? id : 0;
}

std::vector<quint32> CFoodDBDoc::CopyEntries(FileTime from, const std::vector<quint32>& ids, FileTime to,
                                             std::optional<QTime> time, QString* error)
{
    // Every failure writes its message through error, so the pointer must be valid whenever a
    // failure is possible.
    if (time && !time->isValid()) {
        *error = tr("That is not a time of day.");
        return {};
    }
    const bool sameDay = from.Date() == to.Date();
    // Copying to the same day without a new time would duplicate each entry at its own time.
    if (sameDay && !time) {
        *error = tr("The entries are on that day already: please choose another day, or another time.");
        return {};
    }
    // The displayed date changes here and stays on the target day afterwards, whether the copy
    // succeeds or fails.
    SetCurrentDate(from);
    OpenDay();
    const quint32 sourceDay = m_diary.Buffer().id;
    std::vector<EntryRecord> copied;
    // An empty id list means every entry of the source day.
    for (RecordOid o = m_meals.FirstOfDay(sourceDay); o; o = m_meals.NextOfDay(sourceDay))
        if (m_meals.Load() &&
            (ids.empty() || std::find(ids.begin(), ids.end(), m_meals.Buffer().id) != ids.end()))
            copied.push_back(m_meals.Buffer());
    // Every requested id must be among the source day's entries, or nothing is copied.
    for (quint32 id : ids) {
        if (std::none_of(copied.begin(), copied.end(), [id](const EntryRecord& e) { return e.id == id; })) {
            *error = tr("There is no entry with the id %1 on that day.").arg(id);
            return {};
        }
    }
    if (copied.empty()) {
        *error = tr("There is nothing to copy on that day.");
        return {};
    }
    // Ticks into a day, to the minute: the given time is a time of day in minutes.
    constexpr quint64 kTicksPerMinute = 60 * FileTime::kTicksPerSecond;
    // The minutes since midnight: an entry at 08:30 gives 510.
    const auto minuteOfDay = [](FileTime t) { return (t.Ticks() - t.Date().Ticks()) / kTicksPerMinute; };
    const quint64 given = time ? static_cast<quint64>(time->hour() * 60 + time->minute()) : 0;
    if (sameDay) {
        for (const EntryRecord& e : copied) {
            // On the same day, an entry already at the requested minute would be copied onto
            // itself.
            if (minuteOfDay(e.time) == given) {
                *error = tr("An entry chosen is at %1 on that day already: please choose another time.")
                             .arg(time->toString(QStringLiteral("HH:mm")));
                return {};
            }
        }
    }
    SetCurrentDate(to);
    std::vector<quint32> made;
    // The entries and the target day's figures (and its record for the companion) in one step.
    const bool ok = ChangeDay([&] {
        for (EntryRecord e : copied) {
            // The time given, else the same time of day on the other date.
            e.time = time ? WithTimeOfDay(to.Date(), time->hour(), time->minute())
                          : FileTime(to.Date().Ticks() + (e.time.Ticks() - from.Date().Ticks()));
            const quint32 id = AddEntry(e);
            if (id == 0)
                return false;
            made.push_back(id);
            CrashPoint::Reach("entry-copied");
        }
        return true;
    });
    if (!ok) {
        *error = tr("The entries could not be written.");
        return {};
    }
    // The views are told only after a successful copy.
    UpdateAllViews();
    return made;
}

quint32 CFoodDBDoc::AddExerciseEntry(quint32 activity, quint32 minutes, FileTime time)
{
    EntryRecord e;
    e.activity = activity;
    e.minutes = minutes;
    e.time = time;
    quint32 id = 0;
    const bool ok = ChangeDay([&] { return (id = AddEntry(e)) != 0; });
    return ok ? id : 0;
}

void CFoodDBDoc::AddMeal()
{
    IFoodChooser::Choice choice;
    if (!m_foodChooser || !m_foodChooser->ChooseFood((Profile().filtersMask & 1) != 0, &choice))
        return;
    // A person repeats what they ate: the amount of the last use, and the recent food notes
    // what the entry holds once the properties dialog has changed it.
    const Amount amount = OfferedAmount(choice.foodId);
    const quint32 id = LogMeal(choice.foodId, choice.name, amount.grams, amount.servings, amount.servingName,
                               m_clock.NowFileTime());
    // The dialog opens after the entry is written, so an edit made there is a second, separate
    // change.
    if (id != 0 && Profile().Has(CProfileTable::kShowMealProperties))
        EditEntry(id, choice.name);
    UpdateAllViews();
}

quint32 CFoodDBDoc::AddMealFromRecent(quint32 foodId)
{
    const std::optional<RecentFoodRecord> used = RecentFood(foodId);
    // A food with no recent record has no amount to repeat, so nothing is written.
    if (!used)
        return 0;
    // Noted again as used now, with the amount of its last use.
    const quint32 id =
        LogMeal(foodId, used->name, used->weight, used->servings, used->servingName, m_clock.NowFileTime());
    if (id != 0 && Profile().Has(CProfileTable::kShowMealProperties))
        EditEntry(id, used->name);
    UpdateAllViews();
    return id;
}

void CFoodDBDoc::AddExercise()
{
    quint32 activity = 0;
    quint32 minutes = 0;
    if (!m_exerciseDbDialog || !m_exerciseDbDialog->Run(&activity, &minutes))
        return;
    AddExerciseEntry(activity, minutes, m_clock.NowFileTime()); // a failed write is told by the store
    UpdateAllViews();
}

bool CFoodDBDoc::EditEntry(quint32 entryId, const QString& name)
{
    // The entry is looked up in id order, and the table goes back to day order before any return.
    m_meals.Reopen(CDbTable::kIdProp);
    const bool found = m_meals.FindId(entryId) && m_meals.Load();
    EntryRecord e = m_meals.Buffer();
    m_meals.Reopen(CMealTable::kDayProp);
    if (!found)
        return false;
    // The dialog runs before the write lock is taken: another program may write meanwhile.
    const LocalDateTime at = e.time.ToLocal();
    bool changed = false;
    // Both dialogs write their values back into e, but e is stored only when a dialog reports a
    // change.
    if (!e.IsExercise()) {
        IMealPropertiesDialog::Values v{e.foodId,      name,    e.weight, e.servings,
                                        e.servingName, at.hour, at.minute};
        // With no dialog set, the entry counts as unchanged.
        changed = m_mealDialog && m_mealDialog->Run(tr("Meal properties"), &v);
        e.time = WithTimeOfDay(e.time, v.hour, v.minute);
        e.weight = v.grams;
        e.servingName = v.servingName;
        e.servings = v.servings;
    } else {
        quint32 minutes = e.minutes;
        int hour = at.hour;
        int minute = at.minute;
        changed =
            m_exerciseDialog && m_exerciseDialog->Run(ActivityName(e.activity), &minutes, &hour, &minute);
        e.time = WithTimeOfDay(e.time, hour, minute);
        e.minutes = minutes;
    }
    // An unchanged entry writes nothing and reports success.
    bool ok = true;
    if (changed)
        ok = ChangeDay([&] {
            if (!WriteEntry(e))
                return false;
            return e.IsExercise() || NoteRecentFood(e.foodId, name, e.weight, e.servingName, e.servings);
        });
    UpdateAllViews();
    return ok;
}

bool CFoodDBDoc::WriteEntry(const EntryRecord& e)
{
    m_meals.Reopen(CDbTable::kIdProp);
    bool ok = m_meals.FindId(e.id) && m_meals.Load();
    if (ok) {
        // The whole record is replaced, so e must carry the stored id and dayId, as the copy
        // loaded in EditEntry does.
        m_meals.Buffer() = e;
        ok = m_meals.Save();
    }
    m_meals.Reopen(CMealTable::kDayProp);
    return ok;
}

bool CFoodDBDoc::DeleteEntry(quint32 entryId)
{
    // Deleting inside ChangeDay keeps the day's stored figures in step with its entries.
    const bool ok = ChangeDay([&] {
        m_meals.Reopen(CDbTable::kIdProp);
        const bool deleted = m_meals.FindId(entryId) && m_meals.DeleteCurrent();
        m_meals.Reopen(CMealTable::kDayProp);
        return deleted;
    });
    UpdateAllViews();
    return ok;
}

bool CFoodDBDoc::NoteRecentFood(quint32 foodId, const QString& foodName, double grams,
                                const QString& servingName, double servings)
{
    RecordStore::Batch batch(m_store);
    m_recent.Reopen(CDbTable::kIdProp);
    // An existing record is updated; otherwise a new one is made with the food's id as its id.
    bool ok = (m_recent.FindId(foodId) && m_recent.Load()) || m_recent.NewRecord(foodId);
    if (ok) {
        RecentFoodRecord& r = m_recent.Buffer();
        r.name = foodName;
        r.weight = grams;
        r.servingName = servingName;
        r.servings = servings;
        r.lastUse = m_clock.NowFileTime();
        ok = m_recent.Save();
    }
    m_recent.Reopen(CLruFoodsTable::kLastUseProp);
    // Each call adds at most one record, so deleting the first in last-use order, once, brings the
    // count back to kMaxRecentFoods.
    if (ok && m_recent.Count() > static_cast<quint32>(kMaxRecentFoods) && m_recent.First())
        ok = m_recent.DeleteCurrent();
    return ok && batch.Commit();
}

// ---- rules ------------------------------------------------------------------------------------

double CFoodDBDoc::MealsPatternFraction(int hour) const
{
    return MealsPattern::Fraction(Profile(), hour);
}

quint32 CFoodDBDoc::CheckRequirements(quint32 mask, const NutrientValues& amounts) const
{
    return Requirements::Check(mask, amounts, {Profile(), m_calorieFigure, m_fraction});
}

bool CFoodDBDoc::FoodFitsFilters(const FoodRecord& food)
{
    // One serving on top of the day, by the food's stored values; a default serving size that
    // is gone weighs nothing.
    const double serving =
        food.defaultServingId == 0 ? food.referenceWeight : m_measures.ServingWeight(food.defaultServingId);
    NutrientValues amounts = m_totals;
    AddScaledFood(amounts, food.values, serving);
    // The food fits only when the check of the profile's filters on the day plus one serving comes
    // back 0.
    return CheckRequirements(Profile().filtersMask, amounts) == 0;
}
