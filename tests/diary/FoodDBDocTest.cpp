/*
 * Exercises CFoodDBDoc against a test record store, with scripted implementations of the food
 * chooser, the meal properties dialog and both exercise dialogs whose answers each test sets, plus
 * an observer that counts updates. SetUp wires these in, creates profile 1 with metric measures
 * and adds food 1, which has a 40 g serving. The helpers ShowDay, Entries and Recent read state
 * back through the document's own tables. The tests cover the calorie allowance, exercise costing,
 * meal totals, recent foods, profiles, deleting a profile, copying entries and keeping figures
 * another connection stored.
 */
#include "diary/ActivityTable.h"
#include "diary/CFoodDBDoc.h"
#include "diary/IDocumentObserver.h"
#include "diary/IExerciseDatabaseDialog.h"
#include "diary/IExercisePropertiesDialog.h"
#include "diary/IFoodChooser.h"
#include "diary/IMealPropertiesDialog.h"
#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "profile/Measures.h"
#include "support/TestStore.h"

#include <QTime>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The day most tests open; entries stamped with m_clock.NowFileTime() are expected to land on it.
const FileTime kToday = FileTime::FromDate(2026, 12, 9);

// Returns the preset answer, or reports a cancel when answer is empty, and records whether the
// document asked for a filtered list.
struct ScriptedChooser : IFoodChooser
{
    bool ChooseFood(bool filtered, Choice* choice) override
    {
        lastFiltered = filtered;
        if (!answer)
            return false;
        *choice = *answer;
        return true;
    }
    std::optional<Choice> answer;
    bool lastFiltered = false;
};

// Records every caption and the values offered. It cancels when edit is unset; otherwise it
// applies edit to the values and accepts.
struct ScriptedMealDialog : IMealPropertiesDialog
{
    bool Run(const QString& caption, Values* v) override
    {
        captions << caption;
        shown = *v;
        if (!edit)
            return false;
        edit(*v);
        return true;
    }
    std::function<void(Values&)> edit;
    QStringList captions;
    Values shown;
};

// One object serves both exercise dialogs: the database dialog always picks activity 0 for 30
// minutes, and the properties dialog records the name and answers 45 minutes at 18:05.
struct ScriptedExerciseDialogs : IExerciseDatabaseDialog, IExercisePropertiesDialog
{
    bool Run(quint32* activity, quint32* minutes) override
    {
        *activity = 0;
        *minutes = 30;
        return true;
    }
    bool Run(const QString& name, quint32* minutes, int* hour, int* minute) override
    {
        shownName = name;
        *minutes = 45;
        *hour = 18;
        *minute = 5;
        return true;
    }
    QString shownName;
};

// Lets tests check that a change was announced to observers.
struct CountingView : IDocumentObserver
{
    void OnDocumentUpdate() override { ++updates; }
    int updates = 0;
};

class FoodDBDocTest : public TestStore
{
protected:
    // The ASSERT pins the first profile id to 1, which later tests pass to FindDay, OpenProfile
    // and DeleteProfile.
    void SetUp() override
    {
        TestStore::SetUp();
        m_doc = std::make_unique<CFoodDBDoc>(Store(), m_clock);
        m_doc->SetFoodChooser(&m_chooser);
        m_doc->SetMealPropertiesDialog(&m_mealDialog);
        m_doc->SetExerciseDatabaseDialog(&m_exercises);
        m_doc->SetExercisePropertiesDialog(&m_exercises);
        m_doc->AddObserver(&m_view);
        ASSERT_EQ(m_doc->NewProfile(), 1u);
        ProfileRecord& p = m_doc->Profile();
        p.name = QStringLiteral("Anna");
        p.startWeight = 80;
        p.height = 170;
        p.age = 40;
        p.Set(CProfileTable::kMetric, true);
        m_doc->SaveProfile();
        // Food 1 has 250 kcal and 8 g protein per 100 g and a 40 g "slice" serving; most tests eat
        // it.
        AddFood(1, QStringLiteral("Rye bread"), 250, 40);
    }

    // A food with a default serving size of servingGrams (0: none).
    void AddFood(quint32 id, const QString& name, double energy, double servingGrams)
    {
        CFoodTable& foods = m_doc->Foods();
        foods.NewRecord(id);
        foods.Buffer().name = name;
        foods.Buffer().values[Nutrient::Energy] = energy;
        foods.Buffer().values[Nutrient::Protein] = 8;
        foods.Buffer().referenceWeight = 100;
        // With servingGrams 0, defaultServingId stays unset, so DefaultServing falls back to the
        // reference weight, as NewMealWithItsDefaultServing checks.
        if (servingGrams > 0) {
            CMeasuresTable& m = m_doc->Measures();
            const quint32 serving = m.NewRecord(id);
            m.Buffer().description = QStringLiteral("slice");
            m.Buffer().weight = servingGrams;
            m.Save();
            // The measure is saved first so that its id exists before the food record points at
            // it.
            foods.Buffer().defaultServingId = serving;
        }
        foods.Save();
    }

    // Date first, then the day record, then totals for that day's id. Tests call this again after
    // a change to refresh DayTotals, Expenditure and Day().
    void ShowDay(FileTime date)
    {
        m_doc->SetCurrentDate(date);
        m_doc->OpenDay();
        m_doc->ComputeDay(m_doc->Day().id);
    }

    std::vector<EntryRecord> Entries()
    {
        std::vector<EntryRecord> out;
        CMealTable& meals = m_doc->Meals();
        // Lists every entry of the open day from the meal table, exercise entries included; a
        // record that fails to Load is skipped.
        for (RecordOid o = meals.FirstOfDay(m_doc->Day().id); o; o = meals.NextOfDay(m_doc->Day().id))
            if (meals.Load())
                out.push_back(meals.Buffer());
        return out;
    }

    RecentFoodRecord Recent(quint32 foodId)
    {
        CLruFoodsTable& r = m_doc->RecentFoods();
        // The table is switched to id order for FindId and then back to last-use order. A food
        // with no record yields a default record whose foodId is 0.
        r.Reopen(CDbTable::kIdProp);
        RecentFoodRecord rec;
        if (r.FindId(foodId) && r.Load())
            rec = r.Buffer();
        r.Reopen(CLruFoodsTable::kLastUseProp);
        return rec;
    }

    std::unique_ptr<CFoodDBDoc> m_doc;
    ScriptedChooser m_chooser;
    ScriptedMealDialog m_mealDialog;
    ScriptedExerciseDialogs m_exercises;
    CountingView m_view;
};

} // namespace

TEST_F(FoodDBDocTest, AnEmptyDay)
{
    // A weekly loss of 0.5 gives a daily deficit of 500 kcal below the required figure.
    m_doc->Profile().weeklyLoss = 0.5;
    ShowDay(kToday);
    EXPECT_EQ(m_doc->DayTotals(), NutrientValues());
    EXPECT_EQ(m_doc->Expenditure(), 0);
    EXPECT_EQ(m_doc->Weight(), 80);
    // The required figure is the Harris-Benedict value times 1.55.
    const double required = HarrisBenedict(170, 80, 40, false) * 1.55;
    EXPECT_DOUBLE_EQ(m_doc->RequiredCalories(), required);
    EXPECT_DOUBLE_EQ(m_doc->CalorieFigure(), required - 500);

    // A userCalories value replaces the computed figure entirely.
    m_doc->Profile().userCalories = 1800;
    ShowDay(kToday);
    EXPECT_EQ(m_doc->CalorieFigure(), 1800);
}

TEST_F(FoodDBDocTest, TheAllowanceFollowsTheDirectionOfThePlan)
{
    const double required = HarrisBenedict(170, 80, 40, false) * 1.55;
    const struct
    {
        double weeklyLoss;
        double figure;
    } cases[] = {{0.5, required - 500}, {0.0, required}, {-0.5, required + 500}, {-1.0, required + 1000}};
    for (const auto& c : cases) {
        m_doc->Profile().weeklyLoss = c.weeklyLoss;
        ShowDay(kToday);
        EXPECT_DOUBLE_EQ(m_doc->CalorieFigure(), c.figure) << c.weeklyLoss;
        // The wizard's sentence reads the same deficit as the diary.
        EXPECT_DOUBLE_EQ(m_doc->CalorieFigure(), m_doc->RequiredCalories() - DailyDeficit(c.weeklyLoss))
            << c.weeklyLoss;
    }
}

TEST_F(FoodDBDocTest, ExercisesAreCostedWithTodaysWeight)
{
    // Today's weight is 70; a past day of 90 kg is shown.
    ShowDay(kToday);
    // Saving a weight on today's record makes 70 kg the weight used to cost exercise on any day
    // shown.
    m_doc->SaveDay(70, {});
    ShowDay(AddDays(kToday, -3));
    m_doc->SaveDay(90, {});
    m_doc->AddExercise(); // 30 min of activity 0
    m_doc->AddExerciseEntry(5, 45, m_clock.NowFileTime());
    ShowDay(AddDays(kToday, -3));
    EXPECT_EQ(m_doc->Weight(), 70);
    // Activity 0 is costed at 0.14 kcal per minute per kg and activity 5 at 0.03: 0.14 × 30 × 70 =
    // 294, plus 0.03 × 45 × 70 = 94.5, for 388.5 in all.
    EXPECT_DOUBLE_EQ(m_doc->Expenditure(), 0.14 * 30 * 70 + 0.03 * 45 * 70);
    EXPECT_EQ(m_doc->DayTotals(), NutrientValues());
    EXPECT_DOUBLE_EQ(m_doc->Day().exercise, m_doc->Expenditure());

    // User calories 500 with 300 kcal of exercise.
    m_doc->Profile().userCalories = 500;
    // Drops the last listed entry, the activity 5 one, so two entries of activity 0 remain: 2 ×
    // 294 = 588 kcal.
    m_doc->DeleteEntry(Entries().back().id);
    m_doc->AddExerciseEntry(0, 30, m_clock.NowFileTime()); // 294 more
    ShowDay(AddDays(kToday, -3));
    // Exercise is added on top of userCalories: 500 + 588 = 1088.
    EXPECT_DOUBLE_EQ(m_doc->CalorieFigure(), 500 + 294 + 294);
}

TEST_F(FoodDBDocTest, CompanionExercisesReplaceTheOwnOnes)
{
    // With companion exercises on, the document's own exercise entries no longer count toward
    // Expenditure.
    m_doc->Profile().Set(CProfileTable::kCompanionExercises, true);
    m_doc->SaveProfile();
    ShowDay(kToday);
    m_doc->AddExerciseEntry(0, 30, m_clock.NowFileTime());
    ShowDay(kToday);
    EXPECT_EQ(m_doc->Expenditure(), 0); // no companion record

    // The companion records 350 kcal and 72.5 kg for tomorrow before the diary shows it.
    DbHandle h;
    // Writes a record straight into the exchange store by raw property ids, the way another
    // program would, for the day after the current one.
    Store().OpenDb(h, QString::fromLatin1(CDiaryTable::kExchangeName), 0);
    Store().WriteProps(h, RecordStore::WriteTarget::New,
                       {PropVal::Time(1000, AddDays(kToday, 1)), PropVal::UI4(1001, 0), PropVal::UI4(1002, 1),
                        PropVal::R8(1003, 0), PropVal::R8(1004, 350), PropVal::R8(1005, 72.5)});
    ShowDay(AddDays(kToday, 1));
    EXPECT_EQ(m_doc->Expenditure(), 350);
    EXPECT_EQ(m_doc->Day().weight, 72.5);
    // SaveDay with no weight must leave the exchange record's weight as the companion wrote it.
    m_doc->SaveDay();
    CDiaryTable::Exchange ex;
    ASSERT_TRUE(m_doc->Diary().LookUpExchange(AddDays(kToday, 1), 1, &ex));
    EXPECT_EQ(ex.weight, 72.5); // opening and saving the day kept the companion's weight
    EXPECT_EQ(ex.expenditure, 350);
}

TEST_F(FoodDBDocTest, MealsAreSummedFromTheirFoods)
{
    // The apple has no serving size, and food 99 is never created.
    AddFood(2, QStringLiteral("Apple"), 52, 0);
    ShowDay(kToday);
    m_doc->AddMealEntry(1, 80, 2, QStringLiteral("slice"), m_clock.NowFileTime());
    m_doc->AddMealEntry(2, 150, 1, QString(), m_clock.NowFileTime());
    m_doc->AddMealEntry(99, 100, 1, QString(), m_clock.NowFileTime()); // a food that is gone
    ShowDay(kToday);
    // An entry's weight is its total grams and is not multiplied by servings: 80 g of bread gives
    // 200 kcal and 150 g of apple gives 78, so 278. Food 99 adds nothing.
    EXPECT_DOUBLE_EQ(m_doc->DayTotals()[Nutrient::Energy], 250 * 0.8 + 52 * 1.5);
    // Protein is 8 g per 100 g on 80 + 150 = 230 g of existing foods, which is 18.4 g.
    EXPECT_DOUBLE_EQ(m_doc->DayTotals()[Nutrient::Protein], 8 * 2.3);
    // With no fat or carbohydrate on any food, protein takes the whole energy share.
    EXPECT_EQ(m_doc->DayTotals().Share(EnergyShare::Protein), 100);
    EXPECT_DOUBLE_EQ(m_doc->Day().values[Nutrient::Energy], 278);
}

TEST_F(FoodDBDocTest, NewMealWithItsDefaultServing)
{
    ShowDay(kToday);
    const int updates = m_view.updates;
    m_chooser.answer = IFoodChooser::Choice{1, QStringLiteral("Rye bread")};
    // A non-zero filtersMask makes AddMeal ask the chooser for a filtered list.
    m_doc->Profile().filtersMask = 3;
    m_doc->AddMeal();
    EXPECT_TRUE(m_chooser.lastFiltered);
    ASSERT_EQ(Entries().size(), 1u);
    EntryRecord e = Entries()[0];
    // A food never eaten gets one default serving: 40 g named "slice", stamped with the clock's
    // time.
    EXPECT_EQ(e.weight, 40);
    EXPECT_EQ(e.servings, 1.0);
    EXPECT_EQ(e.servingName, QStringLiteral("slice"));
    EXPECT_EQ(e.time, m_clock.NowFileTime());
    EXPECT_GT(m_view.updates, updates);
    EXPECT_TRUE(m_mealDialog.captions.isEmpty()); // the properties are shown only when asked

    // Without a serving size: the reference weight.
    AddFood(3, QStringLiteral("Muesli"), 360, 0);
    // With no serving of its own, a food falls back to its 100 g reference weight under that name.
    EXPECT_EQ(m_doc->DefaultServing(3).name, QStringLiteral("Reference weight"));
    EXPECT_EQ(m_doc->DefaultServing(3).grams, 100);

    // Cancelled: nothing is added.
    m_chooser.answer.reset();
    m_doc->AddMeal();
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(FoodDBDocTest, NewMealWithThePropertiesDialog)
{
    ShowDay(kToday);
    m_doc->Profile().Set(CProfileTable::kShowMealProperties, true);
    m_chooser.answer = IFoodChooser::Choice{1, QStringLiteral("Rye bread")};

    // Cancelled: the entry stays with one default serving.
    m_doc->AddMeal();
    // With kShowMealProperties set, the entry is written before the dialog runs, so cancelling the
    // dialog leaves it in place with its default serving.
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].weight, 40);
    EXPECT_EQ(m_mealDialog.captions, QStringList{QStringLiteral("Meal properties")});
    EXPECT_EQ(m_mealDialog.shown.grams, 40);

    // Changed: the entry keeps the change, and so does the recent food: it is what was eaten.
    m_mealDialog.edit = [](IMealPropertiesDialog::Values& v) {
        v.grams = 120;
        v.servings = 3;
        v.hour = 7;
        v.minute = 20;
    };
    m_doc->AddMeal();
    ASSERT_EQ(Entries().size(), 2u);
    const EntryRecord e = Entries()[1];
    EXPECT_EQ(e.weight, 120);
    EXPECT_EQ(e.servings, 3);
    EXPECT_EQ(e.time.ToLocal(), (LocalDateTime{2026, 12, 9, 7, 20, 0, 0}));
    const RecentFoodRecord r = Recent(1);
    EXPECT_EQ(r.weight, 120);
    EXPECT_EQ(r.servings, 3.0);

    // Chosen again, the dialog offers that amount.
    m_mealDialog.edit = nullptr;
    m_doc->AddMeal();
    EXPECT_EQ(m_mealDialog.shown.grams, 120);
    EXPECT_EQ(m_mealDialog.shown.servings, 3);
}

// A food eaten before comes back with the serving size and servings of its last use, whoever
// chose it; a food never eaten with one default serving.
TEST_F(FoodDBDocTest, NewMealOffersTheAmountOfTheLastUse)
{
    AddFood(2, QStringLiteral("Apple"), 52, 0);
    ShowDay(kToday);
    // Noting the food directly stands for a use made elsewhere; AddMeal then offers that amount
    // instead of the default serving.
    m_doc->NoteRecentFood(1, QStringLiteral("Rye bread"), 80, QStringLiteral("slice"), 2);
    m_chooser.answer = IFoodChooser::Choice{1, QStringLiteral("Rye bread")};
    m_doc->AddMeal();
    m_chooser.answer = IFoodChooser::Choice{2, QStringLiteral("Apple")};
    m_doc->AddMeal();
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[0].weight, 80);
    EXPECT_EQ(Entries()[0].servings, 2);
    EXPECT_EQ(Entries()[0].servingName, QStringLiteral("slice"));
    // The apple was never eaten and has no serving, so it gets 100 g, one serving, named
    // "Reference weight".
    EXPECT_EQ(Entries()[1].weight, 100);
    EXPECT_EQ(Entries()[1].servings, 1);
    EXPECT_EQ(Entries()[1].servingName, QStringLiteral("Reference weight"));
    EXPECT_EQ(Recent(1).weight, 80);
    EXPECT_EQ(Recent(1).servings, 2);
}

TEST_F(FoodDBDocTest, RecentFoodsKeepOneRecordPerFoodAndAtMostFifty)
{
    m_doc->NoteRecentFood(1, QStringLiteral("Rye bread"), 40, QStringLiteral("slice"), 1);
    m_clock.Set({2026, 12, 9, 15, 0, 0, 0});
    // A second note for the same food replaces its record, so the count stays at 1 with the new
    // amount and time.
    m_doc->NoteRecentFood(1, QStringLiteral("Rye bread"), 80, QStringLiteral("slice"), 2);
    EXPECT_EQ(m_doc->RecentFoods().Count(), 1u);
    EXPECT_EQ(Recent(1).weight, 80);
    EXPECT_EQ(Recent(1).lastUse, m_clock.NowFileTime());

    // Fifty more foods, each one day later than the one before, bring the total to 51. The oldest,
    // food 1, is dropped to keep 50.
    for (quint32 id = 2; id <= 51; ++id) {
        m_clock.Set(FileTime::FromLocal({2026, 12, 10, 0, 0, 0, 0}).AddDays(id).ToLocal());
        m_doc->NoteRecentFood(id, QStringLiteral("food"), 10, QString(), 1);
    }
    EXPECT_EQ(m_doc->RecentFoods().Count(), 50u);
    EXPECT_EQ(Recent(1).foodId, 0u); // the least recently used went
    EXPECT_EQ(Recent(2).foodId, 2u);
}

TEST_F(FoodDBDocTest, MealFromARecentFoodTakesItsLastAmount)
{
    ShowDay(kToday);
    m_doc->NoteRecentFood(1, QStringLiteral("Rye bread"), 100, QStringLiteral("slice"), 2.5);
    m_clock.Set({2026, 12, 9, 18, 30, 0, 0});
    // A food with no recent record returns id 0 and writes nothing.
    EXPECT_EQ(m_doc->AddMealFromRecent(7), 0u); // not a recent food: nothing
    EXPECT_TRUE(Entries().empty());
    const int updates = m_view.updates;
    // The new entry copies the recent record's grams, servings and serving name, is stamped now,
    // refreshes lastUse and notifies observers.
    const quint32 id = m_doc->AddMealFromRecent(1);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(Entries().size(), 1u);
    const EntryRecord e = Entries()[0];
    EXPECT_EQ(e.id, id);
    EXPECT_EQ(e.foodId, 1u);
    EXPECT_EQ(e.weight, 100);
    EXPECT_EQ(e.servings, 2.5);
    EXPECT_EQ(e.servingName, QStringLiteral("slice"));
    EXPECT_EQ(e.time, m_clock.NowFileTime());
    EXPECT_EQ(Recent(1).lastUse, m_clock.NowFileTime());
    EXPECT_GT(m_view.updates, updates);
    EXPECT_TRUE(m_mealDialog.captions.isEmpty());

    // With "show the properties on create" the new entry is edited at once.
    m_doc->Profile().Set(CProfileTable::kShowMealProperties, true);
    // The dialog opens on the new entry under the food's name. edit is unset, so it cancels and
    // the entry stays, making two.
    m_doc->AddMealFromRecent(1);
    EXPECT_EQ(m_mealDialog.captions, QStringList{QStringLiteral("Meal properties")});
    EXPECT_EQ(m_mealDialog.shown.name, QStringLiteral("Rye bread"));
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(FoodDBDocTest, EditingAndDeletingEntries)
{
    ShowDay(kToday);
    const FileTime made = FileTime::FromLocal({2026, 12, 9, 14, 37, 12, 0});
    // The entry is made at 14:37:12, so the test can check which parts of the time the edit keeps.
    const quint32 id = m_doc->AddExerciseEntry(43, 7, made);
    // The name is handed to the properties dialog, whose answer is 45 minutes at 18:05.
    m_doc->EditEntry(id, QStringLiteral("Yoga"));
    EXPECT_EQ(m_exercises.shownName, QStringLiteral("Yoga"));
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].minutes, 45u);
    EXPECT_EQ(Entries()[0].time.ToLocal(),
              (LocalDateTime{2026, 12, 9, 18, 5, 12, 0})); // date and seconds kept
    // Editing changes the meal table's sort order temporarily; afterwards it must be back to day
    // order.
    EXPECT_EQ(m_doc->Meals().Handle().SortProperty(), CMealTable::kDayProp);

    // An unknown id changes nothing except restoring the order; deleting an unknown id is a no-op.
    m_doc->EditEntry(999, QString()); // gone: only the order is restored
    m_doc->DeleteEntry(999);
    EXPECT_EQ(Entries().size(), 1u);
    m_doc->DeleteEntry(id);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(m_doc->Meals().Handle().SortProperty(), CMealTable::kDayProp);
}

TEST_F(FoodDBDocTest, ProfilesCarryOneOpenMark)
{
    // The new profile gets id 2 and becomes the open one; exactly one record may carry kOpen.
    EXPECT_EQ(m_doc->NewProfile(), 2u);
    EXPECT_EQ(m_doc->Profile().id, 2u);
    CProfileTable all(Store(), m_clock);
    int open = 0;
    for (RecordOid o = all.First(); o; o = all.Next())
        open += all.Load() && all.Buffer().Has(CProfileTable::kOpen);
    EXPECT_EQ(open, 1);
    // Reopening profile 1 reloads its fields and reapplies its metric setting, which IsMetric
    // reads.
    ASSERT_TRUE(m_doc->OpenProfile(1));
    EXPECT_EQ(m_doc->Profile().name, QStringLiteral("Anna"));
    EXPECT_TRUE(IsMetric());
    EXPECT_FALSE(m_doc->OpenProfile(9));

    // Every record loses the mark, however many there are.
    for (int i = 0; i < 68; ++i) {
        // 68 more marked records bring the total to 70, so ClearOpenMarks must clear every record
        // however many there are.
        all.NewRecord();
        all.Buffer().Set(CProfileTable::kOpen, true);
        all.Save();
    }
    m_doc->ClearOpenMarks();
    std::vector<bool> marks;
    for (RecordOid o = all.First(); o; o = all.Next())
        marks.push_back(all.Load() && all.Buffer().Has(CProfileTable::kOpen));
    ASSERT_EQ(marks.size(), 70u);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 0);
}

TEST_F(FoodDBDocTest, DeletingAProfileTakesItsWholeDiary)
{
    // Anna (1, open) and Ben (2), days interleaved.
    for (int d = 0; d < 5; ++d) {
        // Profile 1 gets five days of one entry each; profile 2 then gets three days on the same
        // dates, for 8 days and 8 entries in all.
        ShowDay(AddDays(kToday, -d));
        m_doc->AddMealEntry(1, 100, 1, QString(), m_clock.NowFileTime());
        m_doc->SaveDay();
    }
    const quint32 ben = m_doc->NewProfile();
    for (int d = 0; d < 3; ++d) {
        ShowDay(AddDays(kToday, -d));
        m_doc->AddMealEntry(1, 50, 1, QString(), m_clock.NowFileTime());
        m_doc->SaveDay();
    }
    ASSERT_TRUE(m_doc->OpenProfile(1));
    CDiaryTable days(Store(), m_clock);
    CMealTable entries(Store());
    ASSERT_EQ(days.Count(), 8u);
    ASSERT_EQ(entries.Count(), 8u);

    // Deleting the open profile removes its five days and five entries and leaves no profile open.
    EXPECT_TRUE(m_doc->DeleteProfile(1));
    EXPECT_FALSE(m_doc->HasOpenProfile());
    EXPECT_EQ(days.Count(), 3u);
    EXPECT_EQ(entries.Count(), 3u);
    for (RecordOid o = days.First(); o; o = days.Next()) {
        ASSERT_TRUE(days.Load());
        EXPECT_EQ(days.Buffer().profileId, ben);
    }
    CProfileTable profiles(Store(), m_clock);
    EXPECT_EQ(profiles.Count(), 1u);
    // Once profile 1 is gone, deleting it again returns false.
    EXPECT_FALSE(m_doc->DeleteProfile(1)); // no such profile any more
}

TEST_F(FoodDBDocTest, EntriesAndDaysAreCopiedToAnotherDay)
{
    const FileTime monday = FileTime::FromDate(2026, 12, 7);
    const FileTime tuesday = FileTime::FromDate(2026, 12, 8);
    // Builds a time of day on the given day from whole minutes.
    const auto at = [](FileTime day, int hour, int minute) {
        return FileTime(day.Ticks() +
                        static_cast<quint64>(hour * 60 + minute) * 60 * FileTime::kTicksPerSecond);
    };
    ShowDay(monday);
    const quint32 breakfast = m_doc->AddMealEntry(1, 80, 2, QStringLiteral("slice"), at(monday, 8, 5));
    const quint32 run = m_doc->AddExerciseEntry(3, 30, at(monday, 7, 0));
    m_doc->AddMealEntry(1, 150, 1, QString(), at(monday, 12, 30));
    ShowDay(monday);
    const double mondayIntake = m_doc->Day().values[Nutrient::Energy];
    // Tuesday has a meal of its own, which stays.
    ShowDay(tuesday);
    m_doc->AddMealEntry(1, 40, 1, QStringLiteral("slice"), at(tuesday, 9, 0));

    QString error;
    // An empty id list copies the whole source day. With no time given, each copy keeps its own
    // time of day on the target.
    const std::vector<quint32> copies = m_doc->CopyEntries(monday, {}, tuesday, std::nullopt, &error);
    ASSERT_EQ(copies.size(), 3u) << error.toStdString();
    // Copying moves the current date to the target day.
    EXPECT_EQ(m_doc->CurrentDate(), tuesday);
    m_doc->ComputeDay(m_doc->Day().id);
    // Monday's intake is 200 + 375 = 575 kcal; Tuesday adds its own 40 g of bread, 100 kcal.
    EXPECT_NEAR(m_doc->Day().values[Nutrient::Energy], mondayIntake + 100, 1e-9); // 40 g of bread at 250 kcal
    const std::vector<EntryRecord> entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    bool sawMeal = false;
    bool sawRun = false;
    for (const EntryRecord& e : entries) {
        if (e.time == at(tuesday, 8, 5)) {
            sawMeal = true;
            EXPECT_EQ(e.foodId, 1u);
            EXPECT_EQ(e.weight, 80);
            EXPECT_EQ(e.servings, 2);
            EXPECT_EQ(e.servingName, QStringLiteral("slice"));
        }
        if (e.time == at(tuesday, 7, 0)) {
            sawRun = true;
            EXPECT_TRUE(e.IsExercise());
            EXPECT_EQ(e.activity, 3u);
            EXPECT_EQ(e.minutes, 30u);
        }
    }
    EXPECT_TRUE(sawMeal && sawRun);

    // Chosen entries only; a day onto itself and an entry of another day are refused.
    const std::vector<quint32> two =
        m_doc->CopyEntries(monday, {breakfast, run}, FileTime::FromDate(2026, 12, 9), std::nullopt, &error);
    EXPECT_EQ(two.size(), 2u);
    // Copying a day onto itself with no new time is refused, and the error explains why.
    EXPECT_TRUE(m_doc->CopyEntries(monday, {}, monday, std::nullopt, &error).empty());
    EXPECT_EQ(error, QStringLiteral(
                         "The entries are on that day already: please choose another day, or another time."));
    // Every chosen id must be an entry of the source day; otherwise nothing is copied and the
    // error names the id.
    EXPECT_TRUE(m_doc->CopyEntries(tuesday, {breakfast}, monday, std::nullopt, &error).empty());
    EXPECT_EQ(error, QStringLiteral("There is no entry with the id %1 on that day.").arg(breakfast));
}

// Copies within a day take another time: new entries at that time, the originals stay; the
// same day at the same time is refused, and another day keeps each entry's time unless one is given.
TEST_F(FoodDBDocTest, CopiesWithinADayTakeAnotherTime)
{
    enum Chosen
    {
        kLunch,
        kBreakfastAndRun,
        kWholeDay
    };
    // copiedAt lists the expected times of the copies, in any order; addedKcal is the target's
    // intake gain. Lunch is 150 g × 2.5 = 375 kcal, breakfast 200 and the run 0, so the whole day
    // is 575.
    struct Case
    {
        const char* name;
        Chosen chosen;
        int toDays; // the target day, from the source day
        std::optional<QTime> time;
        std::vector<QTime> copiedAt; // empty: refused
        double addedKcal;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"lunch again for dinner", kLunch, 0, QTime(19, 0), {QTime(19, 0)}, 375, ""},
        {"the whole day at another time",
         kWholeDay,
         0,
         QTime(21, 15),
         {QTime(21, 15), QTime(21, 15), QTime(21, 15)},
         575,
         ""},
        {"same day, no time",
         kWholeDay,
         0,
         std::nullopt,
         {},
         0,
         "The entries are on that day already: please choose another day, or another time."},
        {"same day, same time",
         kLunch,
         0,
         QTime(12, 30),
         {},
         0,
         "An entry chosen is at 12:30 on that day already: please choose another time."},
        {"same day, the time of one of them",
         kWholeDay,
         0,
         QTime(8, 5),
         {},
         0,
         "An entry chosen is at 08:05 on that day already: please choose another time."},
        {"another day, own times", kBreakfastAndRun, 1, std::nullopt, {QTime(8, 5), QTime(7, 0)}, 200, ""},
        {"another day, one time",
         kBreakfastAndRun,
         1,
         QTime(12, 30),
         {QTime(12, 30), QTime(12, 30)},
         200,
         ""},
    };
    FileTime source = FileTime::FromDate(2027, 1, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moving three days per case keeps each case's source and target (at most one day later)
        // clear of the earlier cases.
        source = source.AddDays(3); // each case on days of its own
        const auto at = [](FileTime day, QTime t) {
            // Converts a time of day into ticks at 10000 per millisecond.
            return FileTime(day.Ticks() + static_cast<quint64>(t.msecsSinceStartOfDay()) * 10000);
        };
        ShowDay(source);
        const quint32 breakfast =
            m_doc->AddMealEntry(1, 80, 2, QStringLiteral("slice"), at(source, QTime(8, 5)));
        const quint32 run = m_doc->AddExerciseEntry(3, 30, at(source, QTime(7, 0)));
        const quint32 lunch = m_doc->AddMealEntry(1, 150, 1, QString(), at(source, QTime(12, 30)));
        // An empty id vector asks for the whole day.
        const std::vector<quint32> ids = c.chosen == kLunch             ? std::vector<quint32>{lunch}
                                         : c.chosen == kBreakfastAndRun ? std::vector<quint32>{breakfast, run}
                                                                        : std::vector<quint32>{};
        ShowDay(source);
        const std::vector<EntryRecord> originals = Entries();
        const FileTime target = source.AddDays(c.toDays);
        ShowDay(target);
        // Snapshots taken before the copy let refused cases prove nothing was written.
        const std::vector<EntryRecord> before = Entries();
        const double kcalBefore = m_doc->Day().values[Nutrient::Energy];

        QString error;
        const std::vector<quint32> made = m_doc->CopyEntries(source, ids, target, c.time, &error);
        ShowDay(target);
        const std::vector<EntryRecord> after = Entries();
        if (c.copiedAt.empty()) {
            EXPECT_TRUE(made.empty());
            EXPECT_EQ(error, QString::fromUtf8(c.error));
            EXPECT_EQ(after.size(), before.size()) << "nothing written";
            EXPECT_NEAR(m_doc->Day().values[Nutrient::Energy], kcalBefore, 1e-9);
            continue;
        }
        ASSERT_EQ(made.size(), c.copiedAt.size()) << error.toStdString();
        EXPECT_EQ(after.size(), before.size() + made.size()) << "the originals stay";
        EXPECT_NEAR(m_doc->Day().values[Nutrient::Energy], kcalBefore + c.addedKcal, 1e-9);
        std::vector<FileTime> times;
        std::vector<FileTime> expected;
        for (QTime t : c.copiedAt)
            expected.push_back(at(target, t));
        // Each copy must have a fresh id and match some original on food, serving, grams, activity
        // and minutes. Times are compared as sorted lists because the copies come back in no fixed
        // order.
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_TRUE(std::none_of(before.begin(), before.end(), [&](const EntryRecord& e) {
                return e.id == made[i];
            })) << "a new id";
            const auto copy = std::find_if(after.begin(), after.end(),
                                           [&](const EntryRecord& e) { return e.id == made[i]; });
            ASSERT_NE(copy, after.end());
            times.push_back(copy->time);
            EXPECT_TRUE(std::any_of(originals.begin(), originals.end(), [&](const EntryRecord& e) {
                return e.foodId == copy->foodId && e.activity == copy->activity && e.weight == copy->weight &&
                       e.servings == copy->servings && e.servingName == copy->servingName &&
                       e.minutes == copy->minutes;
            })) << "the food, serving, servings and grams, or the activity and minutes, of an entry copied";
        }
        std::sort(times.begin(), times.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(times, expected);
    }
}

// Storing the day's figures keeps what another program stored meanwhile: its weight and day
// values stay, and the figures follow them.
TEST_F(FoodDBDocTest, StoringTheFiguresKeepsWhatAnotherProgramStored)
{
    m_doc->SetCurrentDate(FileTime::FromDate(2026, 12, 9));
    ASSERT_TRUE(m_doc->OpenDay());
    // Writes weight 80 and day values before another connection edits the same day record.
    ASSERT_TRUE(m_doc->SaveDay(80, {1, 0, 0, 0}));
    {
        // Another program, on a connection of its own.
        auto other = RecordStore::Open(StorePath(), nullptr, nullptr);
        // A separate connection on the same store file changes the weight and the first day value
        // behind the document's back.
        ASSERT_TRUE(other);
        CDiaryTable days(*other, m_clock);
        ASSERT_TRUE(days.FindDay(FileTime::FromDate(2026, 12, 9), 1));
        days.Buffer().weight = 78.5;
        days.Buffer().params[0] = 2;
        ASSERT_TRUE(days.Save());
    }
    // SaveDay with no arguments must reread the stored record and keep the other connection's 78.5
    // kg and value 2.
    ASSERT_TRUE(m_doc->SaveDay());
    CDiaryTable days(Store(), m_clock);
    ASSERT_TRUE(days.FindDay(FileTime::FromDate(2026, 12, 9), 1));
    EXPECT_EQ(days.Buffer().weight, 78.5);
    EXPECT_EQ(days.Buffer().params[0], 2);
}
