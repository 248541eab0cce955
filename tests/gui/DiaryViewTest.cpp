/*
 * GUI tests that drive the nutrition diary view through a GuiTest fixture. Each test starts the
 * app over a store holding one profile and one food, then acts on the diary. It types into fields,
 * runs frame commands, sends keys or signals, or stubs the dialog interfaces on the document. It
 * then checks the list rows, the summary fields, the message boxes recorded in m_box and the
 * records stored. Dialogs are answered by callbacks registered with OnNextModal before the action
 * that opens them. FaultVfs tests arm a disk fault before the store is opened anew.
 */
#include "controls/CColorEdit.h"
#include "controls/CDateEdit.h"
#include "controls/CStripedListCtrl.h"
#include "diary/DiaryScreen.h"
#include "diary/IExerciseDatabaseDialog.h"
#include "diary/IFoodChooser.h"
#include "diary/IMealPropertiesDialog.h"
#include "diary/ui/CCopyEntriesDlg.h"
#include "diary/ui/CFoodDBView.h"
#include "diary/ui/CQuickAddDlg.h"
#include "diary/ui/CWarningsDlg.h"
#include "profile/Measures.h"
#include "storage/CDiaryTable.h"
#include "storage/CMeasuresTable.h"
#include "support/FaultVfs.h"
#include "support/GuiFixture.h"
#include "ui/CDatePicker.h"
#include "ui/CommandId.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>

#include <algorithm>

namespace {

// Fixture adding helpers on top of GuiTest for reading the diary list and stored entries, and for
// making times on the clock's current day.
class DiaryViewTest : public GuiTest
{
protected:
    // Runs the base setup first, so the environment and store exist, before adding the profile and
    // the food record used by every test.
    void SetUp() override
    {
        GuiTest::SetUp();
        // The profile's id is kept in m_profile so tests can find the profile's stored day and
        // profile records directly in the store.
        m_profile = AddProfile(QStringLiteral("Anna"), true);
        // Bread: 250 kcal, 9 g protein per 100 g; a slice of 30 g.
        CFoodTable foods(m_env->Store());
        // Food id 1001 is the one every test passes to AddMealEntry and that the stub chooser
        // returns. Energy and protein are given per 100 g reference weight, so 60 g gives 150 kcal
        // and 5.4 g protein.
        foods.NewRecord(1001);
        foods.Load();
        foods.Buffer().name = QStringLiteral("Bread");
        foods.Buffer().referenceWeight = 100;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Energy)] = 250;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Protein)] = 9;
        // Only energy and protein are set, so any other nutrient of a Bread entry shows as zero.
        foods.Save();
    }

    // The entries of the day in view, as stored.
    std::vector<EntryRecord> DayEntries()
    {
        // Walks the day's meal table with the FirstOfDay/NextOfDay cursor, keyed by the day id of
        // the document's current day. A record that fails to Load is skipped rather than added.
        std::vector<EntryRecord> entries;
        CMealTable& meals = Doc().Meals();
        for (RecordOid o = meals.FirstOfDay(Doc().Day().id); o; o = meals.NextOfDay(Doc().Day().id))
            if (meals.Load())
                entries.push_back(meals.Buffer());
        return entries;
    }

    // Returns the frame's current view as the diary view. The EXPECT marks the test failed when
    // another view is showing.
    CFoodDBView& Diary()
    {
        auto* view = qobject_cast<CFoodDBView*>(Frame().CurrentView());
        EXPECT_TRUE(view);
        return *view;
    }

    // Builds a time on the clock's Today() by adding minutes converted to ticks. For example,
    // At(8, 15) adds 495 minutes, which is 29700 seconds times kTicksPerSecond.
    FileTime At(int hour, int minute) const
    {
        return FileTime(m_env->TheClock().Today().Ticks() +
                        static_cast<quint64>(hour * 60 + minute) * 60 * FileTime::kTicksPerSecond);
    }

    // Reads the first five column texts of a top-level list row. A row index past the end gives an
    // empty list, because the loop stops on a null item.
    QStringList Row(int row) const
    {
        QStringList cells;
        // The const_cast is needed because Diary() is not const while this helper is.
        QTreeWidgetItem* item = const_cast<DiaryViewTest*>(this)->Diary().List()->topLevelItem(row);
        for (int c = 0; item && c < 5; ++c)
            cells << item->text(c);
        return cells;
    }

    // Id of the profile made in SetUp, used with FindDay and FindId to read stored records.
    quint32 m_profile = 0;
};

} // namespace

// Rows come latest first: 18:00 exercise, 12:30 meal, 08:15 meal. Each 60 g of bread is 150 kcal.
// The 1.5-serving row shows its serving as 60 / 1.5 = 40 g, while the named serving shows "slice".
TEST_F(DiaryViewTest, ListShowsMealsAndExercisesLatestFirst)
{
    Start();
    // Stores 70 kg as the day's weight before the entries, so the exercise figure and the weight
    // field are computed from it.
    Doc().SaveDay(70, {});
    Doc().AddMealEntry(1001, 60, 2, QStringLiteral("slice"), At(8, 15));
    Doc().AddMealEntry(1001, 60, 1.5, QString(), At(12, 30));
    Doc().AddExerciseEntry(0, 30, At(18, 0));
    Doc().UpdateAllViews();
    CStripedListCtrl* list = Diary().List();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The exercise row's figure is negative and its last column shows "-" instead of a weight.
    EXPECT_EQ(Row(0), (QStringList{"18:00", "Running 12 min/mile", "-294.0", "30 minutes", "-"}));
    EXPECT_EQ(Row(1), (QStringList{"12:30", "Bread", " 150.0", "  1.50 x   40.0 g", "  60.0"}));
    EXPECT_EQ(Row(2), (QStringList{"08:15", "Bread", " 150.0", "  2.00 x slice", "  60.0"}));
    // Column 5 is protein: 60 g at 9 g per 100 g gives 5.4.
    EXPECT_EQ(list->topLevelItem(2)->text(5), QStringLiteral("   5.4"));
    // Exercise rows use the palette's text colour and meal rows a fixed dark blue. RowColor
    // alternates two light blues by row parity.
    EXPECT_EQ(list->CellTextColor(0), list->palette().color(QPalette::WindowText));
    EXPECT_EQ(list->CellTextColor(1), QColor(0, 0, 128));
    EXPECT_EQ(CStripedListCtrl::RowColor(0), QColor(224, 224, 255));
    EXPECT_EQ(CStripedListCtrl::RowColor(1), QColor(200, 200, 255));
    // Default summary lines: Cals, Prot, Fat, Carb, Alco.
    EXPECT_EQ(Control<CColorEdit>(&Diary(), 1185)->text(), QStringLiteral("  300"));
    // Protein total is 2 × 5.4 = 10.8, shown rounded to 11. The line above shows 300 kcal, from 2
    // × 150.
    EXPECT_EQ(Control<CColorEdit>(&Diary(), 1186)->text(), QStringLiteral("   11"));
    // 70 kg divided by 0.4536 kg per lb is about 154.32, shown with one decimal.
    EXPECT_EQ(Diary().WeightField()->text(), QStringLiteral("154.3")); // US measures: 70 kg in lbs
    Shot(&Frame(), QStringLiteral("diary"));
}

TEST_F(DiaryViewTest, ListPositionFollowsTheLinesInUse)
{
    // One layout case: the five summary line choices, which parameter index gets a name, and the
    // list's expected top edge.
    struct Case
    {
        const char* name;
        std::array<int, 5> lines;
        int namedParam; // -1 none
        int top;
    };
    // In every case the list's bottom edge stays at 245, as its height is given as 245 minus its
    // top.
    const Case cases[] = {
        {"lines 2..5 empty", {4, 0, 0, 0, 0}, -1, 26},
        {"only parameter 3 named", {4, 0, 0, 0, 0}, 2, 89},
        {"all five lines", {4, 5, 6, 10, 11}, -1, 110},
    };
    Start();
    // The profile is changed and saved between cases on one running app, so each layout comes from
    // UpdateAllViews alone.
    for (const Case& c : cases) {
        Doc().Profile().summaryLines = c.lines;
        Doc().Profile().paramNames = {};
        if (c.namedParam >= 0)
            Doc().Profile().paramNames[c.namedParam] = QStringLiteral("Pulse");
        Doc().SaveProfile();
        Doc().UpdateAllViews();
        EXPECT_EQ(Diary().List()->geometry(), QRect(0, c.top, 240, 245 - c.top)) << c.name;
        // Only the named parameter's field is visible. With namedParam at -1, all four are hidden.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Diary().ParameterField(k)->isVisibleTo(&Diary()), k == c.namedParam) << c.name;
    }
}

TEST_F(DiaryViewTest, ColumnOrderIsKeptOnlyWhenWhole)
{
    // Column order is stored as two-digit column indices, 15 of them here, with the first two
    // swapped.
    const QString moved = QStringLiteral("010002030405060708091011121314");
    // Each pair is a stored order and the logical column expected at visual position 0. A string
    // of the wrong length, or with a repeated index, falls back to the default order.
    const std::pair<QString, int> cases[] = {
        {moved, 1},                                            // "Meal/Exercise" first
        {QStringLiteral("0100020304"), 0},                     // too short: ignored
        {QStringLiteral("000002030405060708091011121314"), 0}, // a column twice: ignored
    };
    Start();
    for (const auto& [order, first] : cases) {
        // Stored while another view shows, so the diary opens with it.
        Frame().RunCommand(32854);
        Doc().Profile().columnOrder = order;
        Doc().SaveProfile();
        // Showing view 101 brings the diary back, which reads the column order from the saved
        // profile.
        Frame().ShowView(101);
        EXPECT_EQ(Diary().List()->header()->logicalIndex(0), first) << order.toStdString();
    }
    // Leaving the diary stores the order in use.
    Diary().List()->header()->moveSection(1, 0);
    Frame().RunCommand(32854);
    // A fresh table reads the profile straight from the store, so the check sees what was written,
    // not the document's copy.
    CProfileTable profiles(m_env->Store(), m_env->TheClock());
    profiles.FindId(m_profile);
    profiles.Load();
    EXPECT_EQ(profiles.Buffer().columnOrder, moved);
}

TEST_F(DiaryViewTest, UsWeightIsStoredInKilograms)
{
    Start();
    // The default profile uses US measures, which the conversions below rely on.
    ASSERT_FALSE(IsMetric());
    Diary().WeightField()->setText(QStringLiteral("154.0"));
    Diary().SaveDay();
    // 154.0 lb × 0.4536 = 69.8544 kg is stored. Reloading shows the same 154.0, so the round trip
    // does not drift.
    EXPECT_DOUBLE_EQ(Doc().Day().weight, 69.8544);
    Doc().UpdateAllViews();
    EXPECT_EQ(Diary().WeightField()->text(), QStringLiteral("154.0"));
}

TEST_F(DiaryViewTest, DateChangeSavesTheDayLeftAndLoadsTheNewOne)
{
    Start();
    CDatePicker* picker = Frame().DatePicker();
    Diary().WeightField()->setText(QStringLiteral("150.0"));
    // Leaving today saves the 150 lb typed there. That is why today's stored weight is checked
    // after the move, not before.
    Frame().RunCommand(32832); // previous day
    EXPECT_EQ(picker->Date(), m_env->TheClock().Today().AddDays(-1));
    EXPECT_EQ(Doc().CurrentDate(), m_env->TheClock().Today().AddDays(-1));
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today()), 150.0 * 0.4536, 1e-9);
    Diary().WeightField()->setText(QStringLiteral("149.0"));
    // Coming back saves yesterday's typed 149 lb and reloads today's field from its stored 150 lb.
    Frame().RunCommand(32835); // next day: today's weight comes back
    EXPECT_EQ(Diary().WeightField()->text(), QStringLiteral("150.0"));
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today().AddDays(-1)), 149.0 * 0.4536, 1e-9);
    // A date picked in the calendar.
    picker->setDate(QDate(2026, 12, 1));
    // Setting the picker's date alone does not change the day. The closeUp signal makes the
    // document follow it.
    emit picker->closeUp();
    EXPECT_EQ(Doc().CurrentDate(), FileTime::FromDate(2026, 12, 1));
    // This command returns the document to the clock's today.
    Frame().RunCommand(32857);
    EXPECT_EQ(Doc().CurrentDate(), m_env->TheClock().Today());
}

TEST_F(DiaryViewTest, TheCalendarIsMadeWhenItPopsUpAndADateClickedInItIsShown)
{
    Start();
    CDatePicker* picker = Frame().DatePicker();
    // The calendar widget is built only when the picker pops up, so none exists right after start.
    EXPECT_EQ(picker->findChild<QCalendarWidget*>(), nullptr) << "not made at start";
    // A click 4 pixels in from the right edge, at half height, lands on the picker's drop-down
    // button.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
    QCalendarWidget* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2026, 12, 3));
    // Selecting the date and emitting clicked together stand for a user's click in the calendar.
    // The clicked signal is what moves the document's date.
    emit calendar->clicked(QDate(2026, 12, 3));
    EXPECT_EQ(Doc().CurrentDate(), FileTime::FromDate(2026, 12, 3));
}

TEST_F(DiaryViewTest, DeleteAsksFirst)
{
    Start();
    Doc().AddMealEntry(1001, 100, 1, QString(), At(9, 0));
    Doc().UpdateAllViews();
    // Nothing selected: nothing happens.
    Frame().RunCommand(32814);
    EXPECT_TRUE(m_box.Texts().isEmpty());
    Diary().List()->topLevelItem(0)->setSelected(true);
    // The Cancel answer applies to the next box shown, so the entry must still be there
    // afterwards.
    m_box.Answer(IMessageBox::Result::Cancel);
    Frame().RunCommand(32814);
    EXPECT_EQ(m_box.Texts(), QStringList{QStringLiteral("Are you sure you want to delete Bread")});
    // The box's default button is Cancel, so pressing Enter on it keeps the entry.
    EXPECT_EQ(m_box.ShownBoxes().back().buttons,
              IMessageBox::Buttons::OkCancelDefaultCancel); // Enter keeps the entry
    ASSERT_EQ(Diary().List()->topLevelItemCount(), 1);
    Diary().List()->topLevelItem(0)->setSelected(true);
    // Run again without a Cancel answer queued, the entry is deleted.
    Frame().RunCommand(32814);
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 0);
}

TEST_F(DiaryViewTest, WarningsFollowANewExercise)
{
    // Stub that picks activity 0 for 30 minutes and reports success, standing in for the exercise
    // picker.
    struct Exercise : IExerciseDatabaseDialog
    {
        bool Run(quint32* activity, quint32* minutes) override
        {
            *activity = 0;
            *minutes = 30;
            return true;
        }
    } exercise;
    Start();
    Doc().SetExerciseDatabaseDialog(&exercise);
    // 2000 g of bread is 20 × 250 = 5000 kcal and 20 × 9 = 180 g protein, well past any limit.
    Doc().AddMealEntry(1001, 2000, 1, QString(), At(9, 0)); // 5000 kcal, 180 g protein
    Doc().Profile().warningsMask = 0x1 | 0x2 | 0x4;         // enabled, energy, protein
    Doc().SaveProfile();
    QStringList warnings;
    // The warnings dialog is modal. The callback reads its messages and accepts it, so the command
    // can return.
    OnNextModal([&warnings](QWidget* w) {
        auto* dialog = qobject_cast<CWarningsDlg*>(w);
        ASSERT_TRUE(dialog);
        warnings = dialog->Messages();
        Shot(dialog, QStringLiteral("warnings"));
        dialog->accept();
    });
    Frame().RunCommand(32847);
    EXPECT_EQ(warnings,
              (QStringList{QStringLiteral("Energy intake exceeded"), QStringLiteral("Protein exceeded")}));
    // Two rows: the meal added above and the exercise added by the command.
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 2);
}

TEST_F(DiaryViewTest, NewMealAndPropertiesRunToTheirEnd)
{
    // Stub chooser that always returns food 1001 named Bread.
    struct Chooser : IFoodChooser
    {
        bool ChooseFood(bool, Choice* choice) override
        {
            choice->foodId = 1001;
            choice->name = QStringLiteral("Bread");
            return true;
        }
    } chooser;
    // Stub properties dialog that counts its runs and sets 200 g, 2 servings and 07:45.
    struct Properties : IMealPropertiesDialog
    {
        int runs = 0;
        bool Run(const QString&, Values* values) override
        {
            ++runs;
            values->grams = 200;
            values->servings = 2;
            values->hour = 7;
            values->minute = 45;
            return true;
        }
    } properties;
    Start();
    Doc().SetFoodChooser(&chooser);
    Doc().SetMealPropertiesDialog(&properties);
    Diary().WeightField()->setText(QStringLiteral("160.0"));
    // The new meal comes from the chooser plus the properties stub. The weight typed before it
    // must be saved with the day, not lost when the list redraws.
    Frame().RunCommand(32812); // New meal: the weight typed first is kept
    ASSERT_EQ(Diary().List()->topLevelItemCount(), 1);
    EXPECT_NEAR(Doc().Day().weight, 160.0 * 0.4536, 1e-9);
    EXPECT_EQ(Diary().List()->topLevelItem(0)->text(1), QStringLiteral("Bread"));

    // A double tap on the row opens its properties.
    QTreeWidgetItem* row = Diary().List()->topLevelItem(0);
    row->setSelected(true);
    // Emitting itemDoubleClicked stands for a double click on column 1 and runs the properties
    // stub once more.
    emit Diary().List()->itemDoubleClicked(row, 1);
    EXPECT_EQ(properties.runs, 1);
    // 200 g of bread is 500 kcal. Two servings of 200 g show as "Reference weight", since each
    // serving equals the 100 g reference.
    EXPECT_EQ(Row(0), (QStringList{"07:45", "Bread", " 500.0", "  2.00 x Reference weight", " 200.0"}));
}

TEST_F(DiaryViewTest, LeavingTheWeightFieldOrClosingSavesTheDay)
{
    Start();
    // The window has to be active for focus changes to happen, and the save runs on focus-out.
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    Diary().WeightField()->setFocus();
    Diary().WeightField()->setText(QStringLiteral("155.0"));
    // Moving the focus to the list triggers the save. No explicit SaveDay call is made.
    Diary().List()->setFocus(); // the field loses the focus
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today()), 155.0 * 0.4536, 1e-9);

    Diary().WeightField()->setText(QStringLiteral("154.0"));
    // Exit also saves the typed 154.0 lb, which is 69.8544 kg.
    Frame().RunCommand(57665); // Exit
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today()), 69.8544, 1e-9);
}

TEST_F(DiaryViewTest, WhatAnotherProgramAddsIsKeptAndShown)
{
    Start();
    // A day record is made first, so the other program's meal joins an existing day.
    Doc().SaveDay(70, {});
    const LocalDateTime today = m_env->TheClock().Today().ToLocal();
    // The date argument is written as year-month-day, with month and day zero-padded to two
    // digits.
    const QString date = QStringLiteral("%1-%2-%3")
                             .arg(today.year)
                             .arg(today.month, 2, 10, QLatin1Char('0'))
                             .arg(today.day, 2, 10, QLatin1Char('0'));
    // Starts the peer program on the same store file to add one meal of food 1001 on today, and
    // waits up to 30 seconds. A nonzero exit fails the test with the peer's stderr.
    auto addElsewhere = [&] {
        QProcess peer;
        peer.start(QStringLiteral(STORE_PEER_BIN), {m_env->Store().Path(), QStringLiteral("add-meals"),
                                                    QStringLiteral("1"), QStringLiteral("1001"), date});
        ASSERT_TRUE(peer.waitForFinished(30000));
        ASSERT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
    };
    // A meal added by another program while the diary shows the day, then the weight typed.
    addElsewhere();
    // The view is not told about the outside change, so the list stays empty until something
    // reloads it.
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 0);
    Diary().WeightField()->setText(QStringLiteral("150.0"));
    Diary().SaveDay();
    CDiaryTable days(m_env->Store(), m_env->TheClock());
    ASSERT_TRUE(days.FindDay(m_env->TheClock().Today(), m_profile));
    days.Load();
    // The saved day totals include the peer's meal: 40 g at 250 kcal per 100 g is 100 kcal. The
    // typed weight is saved as well.
    EXPECT_DOUBLE_EQ(days.Buffer().values[Nutrient::Energy], 100); // 40 g of bread
    EXPECT_NEAR(days.Buffer().weight, 150.0 * 0.4536, 1e-9);
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 1);

    // Coming back to the window shows what was added meanwhile.
    addElsewhere();
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    // Sending ActivationChange by hand makes the frame reload the day, which picks up the second
    // outside meal.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&Frame(), &activation);
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 2);
}

TEST_F(DiaryViewTest, AFullDiskIsToldOnceAndTheScreenKeepsWhatWasTyped)
{
    // The store opened anew over the failing disk.
    FaultVfs::Install();
    QString error;
    m_env = AppEnvironment::Open(
        m_folders, std::make_unique<FixedClock>(LocalDateTime{2026, 12, 9, 20, 0, 0, 0}), &error);
    ASSERT_TRUE(m_env) << error.toStdString();
    Start();
    // A fresh recorder drops any boxes shown during start-up, so the count below covers only the
    // failures.
    m_box = RecordingMessageBox();
    // From here every write fails as a full disk. Both the day save and the meal add fail, yet
    // only one box is expected.
    FaultVfs::Arm(FaultVfs::Fault::FullDisk, 0);
    Diary().WeightField()->setText(QStringLiteral("150.0"));
    Diary().SaveDay();
    Doc().AddMealEntry(1001, 60, 2, QStringLiteral("slice"), At(8, 15));
    // Runs pending events, so any delayed error report would also be counted.
    QCoreApplication::processEvents();
    FaultVfs::Disarm();
    ASSERT_EQ(m_box.ShownBoxes().size(), 1u) << m_box.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_box.ShownBoxes()[0].icon, IMessageBox::Icon::Stop);
    EXPECT_TRUE(m_box.Texts()[0].contains(QStringLiteral("the disk is full")))
        << m_box.Texts()[0].toStdString();
    // The typed weight stays in the field after the failed save, so nothing the user typed is
    // lost.
    EXPECT_EQ(Diary().WeightField()->text(), QStringLiteral("150.0"));
    // Once the disk has room again the next failure is told again, and a save goes through.
    Diary().SaveDay();
    EXPECT_NEAR(Doc().StoredWeightOnDay(m_env->TheClock().Today()), 150.0 * 0.4536, 1e-9);
}

TEST_F(DiaryViewTest, AFileThatCannotBeChangedStopsTheStart)
{
    FaultVfs::Install();
    // The read-only fault is active only while the store is opened, then disarmed before start-up.
    FaultVfs::Arm(FaultVfs::Fault::ReadOnly, 0);
    QString error;
    m_env = AppEnvironment::Open(
        m_folders, std::make_unique<FixedClock>(LocalDateTime{2026, 12, 9, 20, 0, 0, 0}), &error);
    FaultVfs::Disarm();
    ASSERT_TRUE(m_env) << error.toStdString();
    // The app is built by hand rather than through Start(), so StartUp's result and the refusal
    // can be checked.
    CNutritionApp app(*m_env, m_box, m_wait);
    EXPECT_FALSE(app.StartUp());
    EXPECT_TRUE(app.Refused());
    ASSERT_EQ(m_box.Texts().size(), 1);
    // The single message begins by naming the store's path in quotes.
    EXPECT_TRUE(m_box.Texts()[0].startsWith(
        QStringLiteral("Vellamo cannot change its data file \"%1\"").arg(m_env->Store().Path())))
        << m_box.Texts()[0].toStdString();
}

TEST_F(DiaryViewTest, TheCompanionRowWithoutAFigureShowsZeroAndCannotBeDeleted)
{
    Start();
    // Turning on the companion-exercise setting makes the diary show an extra row at the top,
    // ahead of the meal.
    Doc().Profile().Set(CProfileTable::kCompanionExercises, true);
    Doc().SaveProfile();
    Frame().ShowView(101);
    Doc().AddMealEntry(1001, 60, 1, QString(), At(8, 15));
    Doc().UpdateAllViews();
    CStripedListCtrl* list = Diary().List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    ASSERT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("RVL"));
    // That row has no figure of its own and shows 0.0 in the energy column.
    EXPECT_EQ(list->topLevelItem(0)->text(2).trimmed(), QStringLiteral("0.0"));
    list->topLevelItem(0)->setSelected(true);
    // With only the companion row selected, both entry commands are disabled. Selecting the meal
    // row enables them again.
    EXPECT_FALSE(Frame().Command(32814)->isEnabled());
    EXPECT_FALSE(Frame().Command(32815)->isEnabled());
    list->clearSelection();
    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(Frame().Command(32814)->isEnabled());
    EXPECT_TRUE(Frame().Command(32815)->isEnabled());
}

TEST_F(DiaryViewTest, FiguresFollowTheWeightAsSoonAsItsFieldIsLeft)
{
    Start();
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    // The exercise figure depends on the day's weight, so changing the weight must change both the
    // row and the summary.
    Doc().AddExerciseEntry(0, 30, At(7, 0));
    Doc().UpdateAllViews();
    const QString before = Diary().SummaryFigure(0);
    const QString exerciseBefore = Diary().List()->topLevelItem(0)->text(2);
    Diary().WeightField()->setFocus();
    Diary().WeightField()->setText(QStringLiteral("250.0"));
    // Leaving the field recomputes at once, before any full redraw.
    Diary().List()->setFocus(); // the field is left
    const QString after = Diary().SummaryFigure(0);
    EXPECT_NE(after, before);
    EXPECT_NE(Diary().List()->topLevelItem(0)->text(2), exerciseBefore);
    // What is shown is what a full redraw computes, and what is stored.
    Doc().UpdateAllViews();
    EXPECT_EQ(Diary().SummaryFigure(0), after);
    CDiaryTable days(m_env->Store(), m_env->TheClock());
    ASSERT_TRUE(days.FindDay(m_env->TheClock().Today(), m_profile));
    days.Load();
    // The stored exercise figure, negated and printed with one decimal, matches the row's text
    // after trimming.
    EXPECT_EQ(QStringLiteral("%1").arg(-days.Buffer().exercise, 0, 'f', 1),
              Diary().List()->topLevelItem(0)->text(2).trimmed());
}

TEST_F(DiaryViewTest, HeadersEndInAnEllipsisAndRowsKeepTheirHeight)
{
    Start();
    Doc().AddMealEntry(1001, 60, 2, QStringLiteral("slice"), At(8, 15));
    Doc().AddExerciseEntry(0, 30, At(18, 0));
    Doc().UpdateAllViews();
    CStripedListCtrl* list = Diary().List();
    // ColumnHeaders holds the full names. The list shows them shortened to fit, and each full name
    // is kept as the header's tooltip.
    const QStringList full = DiaryScreen::ColumnHeaders();
    int elided = 0;
    for (int c = 0; c < full.size(); ++c) {
        const QString shown = list->headerItem()->text(c);
        EXPECT_EQ(list->headerItem()->toolTip(c), full[c]);
        if (shown == full[c])
            continue;
        ++elided;
        // A shortened header ends in U+2026, and the text before that character starts the full
        // name.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && full[c].startsWith(shown.chopped(1)))
            << "\"" << full[c].toStdString() << "\" shown as \"" << shown.toStdString() << "\"";
    }
    EXPECT_GT(elided, 0) << "the narrow nutrient columns cannot show every name whole";
    // Rows must keep one height, RowHeight, through several redraws. The first row's height is
    // kept to compare at the end.
    const int height = list->visualItemRect(list->topLevelItem(0)).height();
    for (int redraw = 0; redraw < 3; ++redraw) {
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            EXPECT_EQ(list->visualItemRect(list->topLevelItem(r)).height(), list->RowHeight()) << redraw;
        Doc().UpdateAllViews();
    }
    EXPECT_EQ(height, list->RowHeight());
    // Scrolls three quarters of the way right so the screenshot shows the nutrient columns.
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum() * 3 / 4);
    Shot(&Frame(), QStringLiteral("diary-nutrient-columns"));
}

TEST_F(DiaryViewTest, ADateHalfTypedInThePickerGreysTheNewEntries)
{
    Start();
    CDatePicker* picker = Frame().DatePicker();
    // setDate stands for digits typed without Enter. The document's day stays on today while the
    // two entry commands are disabled.
    picker->setDate(QDate(2026, 12, 1)); // digits typed, Enter not yet pressed
    EXPECT_EQ(Doc().CurrentDate(), m_env->TheClock().Today());
    EXPECT_FALSE(Frame().Command(32812)->isEnabled());
    EXPECT_FALSE(Frame().Command(32847)->isEnabled());
    // Finishing the edit moves the document to the typed date and enables the entry commands
    // again.
    emit picker->editingFinished();
    EXPECT_EQ(Doc().CurrentDate(), FileTime::FromDate(2026, 12, 1));
    EXPECT_TRUE(Frame().Command(32812)->isEnabled());
    EXPECT_TRUE(Frame().Command(32847)->isEnabled());
    // Digits typed where the user points at the day.
    ClickAndType(picker, 1, QStringLiteral("05"));
    EXPECT_EQ(picker->date(), QDate(2026, 12, 5));
}

TEST_F(DiaryViewTest, TheWeightTakesADecimalCommaAndRefusesWhatIsNotANumber)
{
    // One typed weight, and the pounds the day should then keep. A value of -1 means refused, and
    // the 150 lb stored earlier stays.
    struct Case
    {
        const char* typed;
        double storedLbs; // what the day keeps; -1: refused, the earlier 150 lbs stays
    };
    // A comma is taken as the decimal point, but two separators or letters are refused. An empty
    // field stores 0.
    const Case cases[] = {{"72,5", 72.5}, {"72.5", 72.5}, {"72,5,1", -1}, {"abc", -1}, {"", 0}};
    Start();
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    for (const Case& c : cases) {
        // Each case starts from 150 lb stored and shown, with no boxes recorded.
        Doc().SaveDay(150 * 0.4536, {});
        Doc().UpdateAllViews();
        m_box.Clear();
        Diary().WeightField()->setFocus();
        Diary().WeightField()->setText(QString::fromLatin1(c.typed));
        Diary().List()->setFocus(); // the field is left
        const double stored = Doc().StoredWeightOnDay(m_env->TheClock().Today());
        if (c.storedLbs >= 0) {
            EXPECT_NEAR(stored, c.storedLbs * 0.4536, 1e-9) << c.typed;
            EXPECT_TRUE(m_box.Texts().isEmpty()) << c.typed;
        } else {
            EXPECT_NEAR(stored, 150 * 0.4536, 1e-9) << c.typed;
            // A refused value shows one box, keeps the focus in the field and selects the typed
            // text for retyping.
            EXPECT_EQ(m_box.Texts(), QStringList{QStringLiteral("Please enter a number.")}) << c.typed;
            EXPECT_TRUE(Diary().WeightField()->hasFocus()) << c.typed;
            EXPECT_EQ(Diary().WeightField()->selectedText(), QString::fromLatin1(c.typed)) << c.typed;
        }
    }
}

TEST_F(DiaryViewTest, KeysRunTheDiaryCommands)
{
    // The three stubs only count their runs and return false, so no command adds anything and the
    // list keeps its one entry.
    struct Chooser : IFoodChooser
    {
        int runs = 0;
        bool ChooseFood(bool, Choice*) override
        {
            ++runs;
            return false;
        }
    } chooser;
    struct Exercises : IExerciseDatabaseDialog
    {
        int runs = 0;
        bool Run(quint32*, quint32*) override
        {
            ++runs;
            return false;
        }
    } exercises;
    struct Properties : IMealPropertiesDialog
    {
        int runs = 0;
        bool Run(const QString&, Values*) override
        {
            ++runs;
            return false;
        }
    } properties;
    Start();
    Doc().SetFoodChooser(&chooser);
    Doc().SetExerciseDatabaseDialog(&exercises);
    Doc().SetMealPropertiesDialog(&properties);
    Doc().AddMealEntry(1001, 100, 1, QString(), At(9, 0));
    Doc().UpdateAllViews();
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    const FileTime today = m_env->TheClock().Today();

    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(chooser.runs, 1) << "Ctrl+N: New meal";
    QTest::keyClick(&Frame(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(exercises.runs, 1) << "Ctrl+E: New exercise";
    int quickAdds = 0;
    OnNextModal([&quickAdds](QWidget* w) {
        quickAdds += qobject_cast<CQuickAddDlg*>(w) != nullptr;
        // The reject is queued, so it runs from the dialog's event loop after the callback
        // returns, not inside it.
        QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    });
    QTest::keyClick(&Frame(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(quickAdds, 1) << "Ctrl+K: Quick add";
    // The focus goes back to the frame after the dialog, so the shortcuts below reach it.
    QApplication::setActiveWindow(&Frame()); // back from the dialog
    QTest::keyClick(&Frame(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Doc().CurrentDate(), today.AddDays(1)) << "Alt+Right: next day";
    // Two steps back are needed, since the first Alt+Right moved to tomorrow. Yesterday is today
    // minus one.
    QTest::keyClick(&Frame(), Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&Frame(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Doc().CurrentDate(), today.AddDays(-1)) << "Alt+Left: previous day";
    QTest::keyClick(&Frame(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Doc().CurrentDate(), today) << "Ctrl+T: today";

    // In the list, Enter opens the selected entry and Delete asks before deleting it.
    Diary().List()->setFocus();
    Diary().List()->setCurrentItem(Diary().List()->topLevelItem(0));
    // Enter in the list runs properties for the current item, and the properties stub counts that
    // run.
    QTest::keyClick(Diary().List(), Qt::Key_Return);
    EXPECT_EQ(properties.runs, 1) << "Enter: Properties";
    Diary().List()->setCurrentItem(Diary().List()->topLevelItem(0));
    m_box.Answer(IMessageBox::Result::Cancel);
    // Delete in the list asks, and the Cancel answer keeps the entry.
    QTest::keyClick(Diary().List(), Qt::Key_Delete);
    EXPECT_EQ(m_box.Texts(), QStringList{QStringLiteral("Are you sure you want to delete Bread")});
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 1);
    // Delete in the weight field deletes a character, not the entry.
    Diary().WeightField()->setFocus();
    Diary().WeightField()->setText(QStringLiteral("150.0"));
    Diary().WeightField()->setCursorPosition(0);
    // Delete with the cursor at 0 removes the first character, so 150.0 becomes 50.0. No second
    // box is shown.
    QTest::keyClick(Diary().WeightField(), Qt::Key_Delete);
    EXPECT_EQ(Diary().WeightField()->text(), QStringLiteral("50.0"));
    EXPECT_EQ(m_box.Texts().size(), 1);

    // Ctrl+Q ends the program, keeping the day.
    QTest::keyClick(&Frame(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_NEAR(Doc().StoredWeightOnDay(today), 50.0 * 0.4536, 1e-9);
}

TEST_F(DiaryViewTest, AltWithAMenuLetterOpensTheMenu)
{
    Start();
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    for (const auto& [key, title] :
         {std::pair{Qt::Key_F, "File"}, std::pair{Qt::Key_V, "View"}, std::pair{Qt::Key_T, "Tools"}}) {
        // The timer fires after the key opens the menu. It checks the menu's title and closes it,
        // so each pass starts with no popup open.
        QTimer::singleShot(50, [title] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            EXPECT_TRUE(menu) << title;
            if (menu) {
                EXPECT_EQ(menu->title(), QString::fromLatin1(title));
                menu->close();
            }
        });
        QTest::keyClick(&Frame(), key, Qt::AltModifier);
        // Waits long enough for the 50 ms timer to run before the next key.
        QTest::qWait(100);
    }
}

TEST_F(DiaryViewTest, CopyToTakesTheChosenEntriesOrTheWholeDay)
{
    Start();
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    Doc().AddMealEntry(1001, 100, 1, QString(), At(9, 0));
    Doc().AddMealEntry(1001, 50, 1, QString(), At(12, 0));
    Doc().AddExerciseEntry(0, 30, At(7, 0));
    Doc().UpdateAllViews();
    const FileTime today = m_env->TheClock().Today();
    // Counts the diary rows on a day by switching the document to that day, opening it, counting,
    // then switching back to today. The view's day is left as it was.
    const auto entriesOn = [this](FileTime day) {
        Doc().SetCurrentDate(day);
        Doc().OpenDay();
        const size_t n = DiaryScreen::Rows(Doc(), Doc().Day().id).size();
        Doc().SetCurrentDate(m_env->TheClock().Today());
        Doc().OpenDay();
        return n;
    };
    // Two chosen entries: the dialog offers tomorrow, as today is in view.
    Diary().List()->topLevelItem(0)->setSelected(true);
    Diary().List()->topLevelItem(1)->setSelected(true);
    QString offered;
    OnNextModal([&offered](QWidget* w) {
        auto* dialog = qobject_cast<CCopyEntriesDlg*>(w);
        ASSERT_TRUE(dialog);
        offered = dialog->DateField()->date().toString(Qt::ISODate);
        Shot(dialog, QStringLiteral("copy-to"));
        dialog->accept();
    });
    Diary().CopyTo();
    // The clock's today plus one day, in ISO form.
    EXPECT_EQ(offered, QStringLiteral("2026-12-10"));
    EXPECT_EQ(entriesOn(today.AddDays(1)), 2u);
    EXPECT_EQ(Doc().CurrentDate(), today) << "the day in view stays";
    // The copy does not move the view, which still lists today's three entries.
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 3);

    // Nothing chosen: the whole day, onto a day that keeps its own entries.
    Diary().List()->clearSelection();
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<CCopyEntriesDlg*>(w);
        ASSERT_TRUE(dialog);
        dialog->DateField()->setDate(QDate(2026, 12, 10));
        dialog->accept();
    });
    Diary().CopyTo();
    EXPECT_EQ(entriesOn(today.AddDays(1)), 5u);

    // Ctrl+C on one entry, Ctrl+V on the day before.
    QApplication::setActiveWindow(&Frame()); // back from the dialogs
    Diary().List()->setFocus();
    Diary().List()->setCurrentItem(Diary().List()->topLevelItem(0));
    // Ctrl+C copies the current row. After moving to yesterday, Ctrl+V pastes it there as that
    // day's one entry.
    QTest::keyClick(Diary().List(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&Frame(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Doc().CurrentDate(), today.AddDays(-1));
    Diary().List()->setFocus();
    QTest::keyClick(Diary().List(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 1);
}

// Ctrl+V onto the day the entries came from asks for the copies' time, now's offered: the same
// lunch again for dinner.
TEST_F(DiaryViewTest, PasteOnTheSameDayAsksForAnotherTime)
{
    Start();
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    const quint32 lunch = Doc().AddMealEntry(1001, 150, 1, QString(), At(12, 30));
    Doc().UpdateAllViews();
    Diary().List()->setFocus();
    Diary().List()->setCurrentItem(Diary().List()->topLevelItem(0));
    // Copies the lunch to paste back onto the day it came from.
    QTest::keyClick(Diary().List(), Qt::Key_C, Qt::ControlModifier);

    // Cancelled: nothing copied, nothing told.
    bool asked = false;
    OnNextModal([&asked](QWidget* w) {
        auto* dialog = qobject_cast<CCopyEntriesDlg*>(w);
        ASSERT_TRUE(dialog);
        asked = true;
        dialog->reject();
    });
    // Pasting onto the source day opens the copy dialog. Rejecting it writes nothing and shows no
    // box.
    QTest::keyClick(Diary().List(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(asked) << "no Copy to dialog";
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 1);
    EXPECT_TRUE(m_box.Texts().isEmpty()) << m_box.Texts().join(QLatin1Char('\n')).toStdString();

    // Confirmed: the copy at the time of now (20:00) on the same day.
    FileTime offeredDay;
    bool atAnotherTime = false;
    std::optional<QTime> offeredTime;
    QApplication::setActiveWindow(&Frame()); // back from the dialog
    Diary().List()->setFocus();
    // The dialog offers the same day, with "At another time" checked and the clock's current time,
    // 20:00.
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CCopyEntriesDlg*>(w);
        ASSERT_TRUE(dialog);
        offeredDay = dialog->Chosen();
        atAnotherTime = dialog->AtTimeCheck()->isChecked();
        offeredTime = dialog->ChosenTime();
        Shot(dialog, QStringLiteral("paste-on-the-same-day"));
        dialog->accept();
    });
    QTest::keyClick(Diary().List(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(offeredDay.Date(), m_env->TheClock().Today().Date());
    EXPECT_TRUE(atAnotherTime);
    EXPECT_EQ(offeredTime, QTime(20, 0));
    ASSERT_EQ(Diary().List()->topLevelItemCount(), 2);
    const std::vector<EntryRecord> entries = DayEntries();
    ASSERT_EQ(entries.size(), 2u);
    // The copy is the entry whose id differs from the lunch's. It must keep the food and weight
    // but carry the new time.
    const auto copy =
        std::find_if(entries.begin(), entries.end(), [&](const EntryRecord& e) { return e.id != lunch; });
    ASSERT_NE(copy, entries.end());
    EXPECT_EQ(copy->time, At(20, 0));
    EXPECT_EQ(copy->foodId, 1001u);
    EXPECT_EQ(copy->weight, 150);
}

TEST_F(DiaryViewTest, CopyToTheSameDayTakesAnotherTime)
{
    Start();
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    const quint32 lunch = Doc().AddMealEntry(1001, 150, 1, QString(), At(12, 30));
    Doc().UpdateAllViews();
    ASSERT_EQ(Diary().List()->topLevelItemCount(), 1);
    // Finds a combo box in the dialog by its "id" property. Returns null when none matches.
    const auto list = [](QWidget* dialog, int id) {
        for (QComboBox* c : dialog->findChildren<QComboBox*>())
            if (c->property("id").toInt() == id)
                return c;
        return static_cast<QComboBox*>(nullptr);
    };
    // The lunch again for dinner: the day it is on checks "At another time".
    Diary().List()->topLevelItem(0)->setSelected(true);
    bool checkedByItself = false;
    bool enabledBefore = true;
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CCopyEntriesDlg*>(w);
        ASSERT_TRUE(dialog);
        // While the offered day differs from the entry's day, the combo with id 1118 is disabled,
        // so each copy keeps its own time.
        enabledBefore = list(dialog, 1118)->isEnabled();
        Shot(dialog, QStringLiteral("copy-to-another-day"));
        // Choosing the entry's own day checks "At another time" by itself. The two combos then
        // take 19 and 00.
        dialog->DateField()->setDate(m_env->TheClock().Today().ToQDate());
        checkedByItself = dialog->AtTimeCheck()->isChecked();
        list(dialog, 1118)->setCurrentText(QStringLiteral("19"));
        list(dialog, 1123)->setCurrentText(QStringLiteral("00"));
        Shot(dialog, QStringLiteral("copy-to-same-day"));
        dialog->accept();
    });
    Diary().CopyTo();
    EXPECT_FALSE(enabledBefore) << "another day: each copy keeps its time unless asked";
    EXPECT_TRUE(checkedByItself);
    ASSERT_EQ(Diary().List()->topLevelItemCount(), 2);
    const std::vector<EntryRecord> entries = DayEntries();
    ASSERT_EQ(entries.size(), 2u);
    const auto copy =
        std::find_if(entries.begin(), entries.end(), [&](const EntryRecord& e) { return e.id != lunch; });
    ASSERT_NE(copy, entries.end());
    // The copy sits at 19:00 on the same day, with the same food and weight.
    EXPECT_EQ(copy->time, At(19, 0));
    EXPECT_EQ(copy->foodId, 1001u);
    EXPECT_EQ(copy->weight, 150);

    // At the lunch's own time: refused with a word, nothing written.
    Diary().List()->clearSelection();
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CCopyEntriesDlg*>(w);
        ASSERT_TRUE(dialog);
        dialog->DateField()->setDate(m_env->TheClock().Today().ToQDate());
        list(dialog, 1118)->setCurrentText(QStringLiteral("12"));
        list(dialog, 1123)->setCurrentText(QStringLiteral("30"));
        dialog->accept();
    });
    Diary().CopyTo();
    EXPECT_EQ(m_box.Texts().last(),
              QStringLiteral("An entry chosen is at 12:30 on that day already: please choose another time."));
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 2);
}

TEST_F(DiaryViewTest, QuickAddLogsAMealByItsEnergyOnTheDayInView)
{
    Start();
    Frame().show();
    QApplication::setActiveWindow(&Frame());
    // Yesterday in view: the entry goes there, at the time chosen.
    QTest::keyClick(&Frame(), Qt::Key_Left, Qt::AltModifier);
    const FileTime yesterday = m_env->TheClock().Today().AddDays(-1);
    ASSERT_EQ(Doc().CurrentDate(), yesterday);
    // Sets a quick-add field's text from a UTF-8 literal.
    const auto type = [](CQuickAddDlg* dialog, QuickAdd::Field field, const char* text) {
        dialog->Field(field)->setText(QString::fromUtf8(text));
    };
    const auto list = [](QWidget* dialog, int id) {
        for (QComboBox* c : dialog->findChildren<QComboBox*>())
            if (c->property("id").toInt() == id)
                return c;
        return static_cast<QComboBox*>(nullptr);
    };
    // First without an energy and with a word for the fat: each refused with its message, the
    // dialog staying open with what was typed; then the figures.
    QStringList offeredTime;
    QString focusedAfterEmptyEnergy;
    // The dialog stays open on refused input. The callback fills it step by step, accepting after
    // each step. An empty energy is refused first, then a word for the fat, before the valid
    // figures go through.
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CQuickAddDlg*>(w);
        ASSERT_TRUE(dialog);
        offeredTime << list(dialog, 1118)->currentText() << list(dialog, 1123)->currentText();
        Shot(dialog, QStringLiteral("quick-add-empty"));
        type(dialog, QuickAdd::Field::Protein, "22");
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Field(QuickAdd::Field::Protein)->text(), QStringLiteral("22"));
        type(dialog, QuickAdd::Field::Energy, "640");
        type(dialog, QuickAdd::Field::Fat, "lots");
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        type(dialog, QuickAdd::Field::Fat, "25.5");
        type(dialog, QuickAdd::Field::Carbs, "70");
        type(dialog, QuickAdd::Field::Label, "Burrito at Casa Verde");
        list(dialog, 1118)->setCurrentText(QStringLiteral("19"));
        list(dialog, 1123)->setCurrentText(QStringLiteral("30"));
        Shot(dialog, QStringLiteral("quick-add"));
        dialog->accept();
    });
    Frame().RunCommand(CommandId::kQuickAdd);
    // No button: the command bar keeps room for the four it has.
    EXPECT_FALSE(Frame().CommandButtons().contains(CommandId::kQuickAdd));
    EXPECT_TRUE(Frame().CommandButtons().contains(CommandId::kProperties));
    ASSERT_GE(m_box.Texts().size(), 2);
    // The last two boxes are the two refusals, in the order they were met.
    EXPECT_EQ(m_box.Texts()[m_box.Texts().size() - 2],
              QStringLiteral("The energy must be a number of kcal from 1 to 999999."));
    EXPECT_EQ(m_box.Texts().last(), QStringLiteral("Please enter a number."));
    // The time first offered is the clock's now, 20:00, as hour and minute.
    EXPECT_EQ(offeredTime, (QStringList{QStringLiteral("20"), QStringLiteral("00")})) << "now";

    EXPECT_EQ(Doc().CurrentDate(), yesterday);
    ASSERT_EQ(Diary().List()->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0).mid(0, 3), (QStringList{QStringLiteral("19:30"), QStringLiteral("Burrito at Casa Verde"),
                                             QStringLiteral(" 640.0")}));
    // The day's totals hold the typed figures directly, not figures scaled from a food.
    EXPECT_DOUBLE_EQ(Doc().DayTotals()[Nutrient::Energy], 640);
    EXPECT_DOUBLE_EQ(Doc().DayTotals()[Nutrient::Fat], 25.5);
    CDiaryTable days(m_env->Store(), m_env->TheClock());
    ASSERT_TRUE(days.FindDay(yesterday, m_profile));
    days.Load();
    // The saved day record carries the protein typed, 22 g.
    EXPECT_DOUBLE_EQ(days.Buffer().values[Nutrient::Protein], 22) << "the day is stored with its figures";

    // Cancel writes nothing; the list's long-press menu offers the command too.
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<CQuickAddDlg*>(w);
        ASSERT_TRUE(dialog);
        dialog->Field(QuickAdd::Field::Energy)->setText(QStringLiteral("100"));
        dialog->reject();
    });
    bool offered = false;
    // A zero-delay timer runs once the context menu is open. It looks for the action whose data is
    // kQuickAdd, closes the menu and triggers the action, which opens the dialog that rejects.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            Shot(menu, QStringLiteral("diary-list-menu"));
            for (QAction* a : menu->actions())
                if (a->data().toInt() == CommandId::kQuickAdd) {
                    offered = true;
                    menu->close();
                    a->trigger();
                }
            menu->close();
        }
    });
    emit Diary().List()->customContextMenuRequested(QPoint(5, 5));
    // The menu offered the command, and the rejected dialog left the list at its one entry.
    EXPECT_TRUE(offered);
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 1);
}

TEST_F(DiaryViewTest, AQuickAddOnAFullDiskIsToldAndNotShown)
{
    FaultVfs::Install();
    QString error;
    m_env = AppEnvironment::Open(
        m_folders, std::make_unique<FixedClock>(LocalDateTime{2026, 12, 9, 20, 0, 0, 0}), &error);
    ASSERT_TRUE(m_env) << error.toStdString();
    Start();
    m_box = RecordingMessageBox();
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<CQuickAddDlg*>(w);
        ASSERT_TRUE(dialog);
        dialog->Field(QuickAdd::Field::Energy)->setText(QStringLiteral("500"));
        // The fault is armed inside the callback, so the dialog opens normally and only its write
        // on accept fails.
        FaultVfs::Arm(FaultVfs::Fault::FullDisk, 0);
        dialog->accept();
    });
    Frame().RunCommand(CommandId::kQuickAdd);
    // Runs pending events so the error boxes are recorded before the fault is disarmed.
    QCoreApplication::processEvents();
    FaultVfs::Disarm();
    EXPECT_TRUE(m_box.Texts().join(QLatin1Char('\n')).contains(QStringLiteral("the disk is full")))
        << m_box.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_box.Texts().contains(QStringLiteral("The entry could not be written.")))
        << m_box.Texts().join(QLatin1Char('\n')).toStdString();
    // Nothing from the failed write shows: no row and zero energy. The food table still holds only
    // the bread from SetUp.
    EXPECT_EQ(Diary().List()->topLevelItemCount(), 0);
    EXPECT_EQ(Doc().DayTotals()[Nutrient::Energy], 0.0);
    EXPECT_EQ(CFoodTable(m_env->Store()).Count(), 1u) << "no food made";
}
