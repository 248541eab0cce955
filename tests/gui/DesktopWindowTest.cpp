#include "analysis/CChartCtrl.h"
#include "analysis/ui/CFoodDBViewDetails.h"
#include "analysis/ui/CGraphForm.h"
#include "analysis/ui/CViewWeightTracker.h"
#include "app/help/HelpWindow.h"
#include "controls/CColorEdit.h"
#include "controls/CStripedListCtrl.h"
#include "controls/FileDialogs.h"
#include "controls/ProgramFont.h"
#include "diary/DiaryScreen.h"
#include "diary/ui/CFoodDBView.h"
#include "platform/Registry.h"
#include "platform/ui/QtMessageBox.h"
#include "platform/ui/ScreenZoom.h"
#include "profile/DateRules.h"
#include "support/GuiFixture.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTreeWidget>

// The help viewer as a desktop window: Esc and Ctrl+W close it, it comes back at the size it was
// left at, and the topic asked for is in view.
TEST_F(GuiTest, HelpWindowClosesOnKeysAndKeepsItsSize)
{
    Registry& registry = m_env->TheRegistry();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        HelpWindow window(&registry);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, keys);
        EXPECT_FALSE(window.isVisible()) << keys.toString().toStdString();
    }
    {
        HelpWindow window(&registry);
        window.show();
        window.setGeometry(40, 50, 300, 260);
        window.close();
    }
    HelpWindow window(&registry);
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 260));
    window.ShowTopic(QStringLiteral("keys"));
    window.show();
    Shot(&window, QStringLiteral("help-keys"));
    EXPECT_GT(window.verticalScrollBar()->value(), 0);

    // A kept size larger than every screen is not taken.
    window.setGeometry(0, 0, 5000, 4000);
    window.close();
    HelpWindow again(&registry);
    EXPECT_LT(again.height(), 4000);
}

// The main window grows from the screen's own size, and what it was left at is kept for the next
// start, in pixels of the user's scale (here at a zoom of 150 %).
TEST_F(GuiTest, TheMainWindowGrowsAndKeepsItsPlace)
{
    ScreenZoom::Apply(150);
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    EXPECT_EQ(Frame().minimumSize(), QSize(240, 320));
    EXPECT_GT(Frame().maximumWidth(), 240);
    Frame().setGeometry(30, 40, 500, 420);
    Frame().close();
    Registry::Key key;
    ASSERT_TRUE(m_env->TheRegistry().OpenKey(Registry::Hive::CurrentUser,
                                             QStringLiteral("Software\\Vellamo\\Window"), &key));
    ScreenZoom::Apply(100);
    for (const auto& [name, value] : {std::pair{"Left", 30}, std::pair{"Top", 40}, std::pair{"Width", 500},
                                      std::pair{"Height", 420}, std::pair{"Maximized", 0}}) {
        quint32 kept = 0;
        EXPECT_TRUE(key.QueryDword(QString::fromLatin1(name), &kept)) << name;
        EXPECT_EQ(kept, static_cast<quint32>(name == std::string("Maximized") ? value : value * 3 / 2))
            << name;
    }
}

// The diary in a large window: the list over the room, every column of a 40-entry day in view
// with the time and the name, and at the screen's own size the list as it was designed.
TEST_F(GuiTest, TheDiaryUsesTheRoomOfALargeWindow)
{
    AddProfile(QStringLiteral("Anna"), true);
    {
        CFoodTable foods(m_env->Store());
        foods.NewRecord(1001);
        foods.Load();
        foods.Buffer().name = QStringLiteral("Bread, whole wheat, commercially prepared, toasted");
        foods.Buffer().referenceWeight = 100;
        foods.Buffer().values.amounts[static_cast<int>(Nutrient::Energy)] = 250;
        foods.Save();
    }
    Start();
    for (int i = 0; i < 40; ++i)
        Doc().AddMealEntry(1001, 30 + i, 1, QString(),
                           FileTime(m_env->TheClock().Today().Ticks() +
                                    static_cast<quint64>(6 * 60 + 15 * i) * 60 * FileTime::kTicksPerSecond));
    Frame().ShowView(CFoodDBView::kTemplate);
    auto* diary = qobject_cast<CFoodDBView*>(Frame().CurrentView());
    ASSERT_TRUE(diary);
    QTreeWidget* list = diary->List();
    const QRect designed = list->geometry();
    const int nameWidth = list->columnWidth(1);
    const int weightX = diary->WeightField()->x();

    Frame().resize(1600, 1000);
    QApplication::processEvents();
    const int rowHeight = list->visualItemRect(list->topLevelItem(0)).height();
    ASSERT_GT(rowHeight, 0);
    EXPECT_GE(list->viewport()->height() / rowHeight, 20);
    int shown = 0;
    for (int c = 0; c < DiaryScreen::kColumns; ++c) {
        const int right = list->header()->sectionViewportPosition(c) + list->columnWidth(c);
        shown += right <= list->viewport()->width() ? 1 : 0;
    }
    EXPECT_EQ(shown, DiaryScreen::kColumns) << "every column in view";
    for (int c = 0; c < DiaryScreen::kColumns; ++c)
        EXPECT_EQ(list->headerItem()->text(c), DiaryScreen::ColumnHeaders()[c]) << "a heading cut short";
    EXPECT_GT(list->columnWidth(1), nameWidth);
    // The summary's whole labels ("Carbohydrate:" for "Carb:") push its fields right.
    const int room = QFontMetrics(ProgramFont(13)).horizontalAdvance(QStringLiteral("Carbohydrate:"));
    EXPECT_GE(diary->WeightField()->x() - weightX,
              room - QFontMetrics(ProgramFont(13)).horizontalAdvance(QStringLiteral("Carb:")));
    Shot(&Frame(), QStringLiteral("diary-1600x1000"));

    // Back at the least size: as designed.
    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), designed);
    EXPECT_EQ(list->columnWidth(1), nameWidth);
    EXPECT_EQ(diary->WeightField()->x(), weightX);
}

// Reports in a large window: the list across the width, every column in view with its whole
// heading; at the screen's own size as designed.
TEST_F(GuiTest, ReportsFillTheWidthOfALargeWindow)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    Frame().ShowView(CFoodDBViewDetails::kTemplate);
    auto* reports = qobject_cast<CFoodDBViewDetails*>(Frame().CurrentView());
    ASSERT_TRUE(reports);
    CStripedListCtrl* list = reports->List();
    const QRect designed = list->geometry();
    QList<int> widths;
    for (int c = 0; c < list->columnCount(); ++c)
        widths << list->columnWidth(c);

    Frame().resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_EQ(list->width(), reports->width());
    EXPECT_GT(list->height(), designed.height());
    for (int c = 0; c < list->columnCount(); ++c) {
        EXPECT_LE(list->header()->sectionViewportPosition(c) + list->columnWidth(c),
                  list->viewport()->width())
            << "column " << c;
        EXPECT_FALSE(list->headerItem()->text(c).contains(QChar(0x2026))) << "column " << c;
    }
    Shot(&Frame(), QStringLiteral("reports-1600x1000"));

    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), designed);
    for (int c = 0; c < list->columnCount(); ++c)
        EXPECT_EQ(list->columnWidth(c), widths[c]) << "column " << c;
}

// Graphs in a large window: as many days as the width holds, dated; at the screen's own size the
// designed three weeks of day numbers.
TEST_F(GuiTest, GraphsShowMoreDaysWithDatesInALargeWindow)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    const FileTime today = m_env->TheClock().Today();
    for (int d = 90; d > 0; --d) {
        Doc().SetCurrentDate(AddDays(today, -d));
        Doc().SaveDay(80 - d * 0.05, {});
    }
    Doc().Profile().graphQuantity[0] = 1; // the weight
    Frame().ShowView(CGraphForm::kTemplate);
    auto* graphs = qobject_cast<CGraphForm*>(Frame().CurrentView());
    ASSERT_TRUE(graphs);
    graphs->FromPicker()->setDate(AddDays(today, -90).ToQDate());
    EXPECT_EQ(graphs->Chart().VisibleDays(), 21);
    EXPECT_EQ(graphs->Chart().DayLabel(7), QStringLiteral("7"));

    Frame().resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_GE(graphs->Chart().VisibleDays(), 60);
    EXPECT_EQ(graphs->Chart().DayLabel(7), DateText(AddDays(today, -83), false));
    Shot(&Frame(), QStringLiteral("graphs-1600x1000"));

    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(graphs->Chart().VisibleDays(), 21);
    EXPECT_EQ(graphs->Chart().DayLabel(7), QStringLiteral("7"));
}

// The weight tracker in a large window: more of the plan's days in view, dated from its start.
TEST_F(GuiTest, TheWeightTrackerShowsMoreDaysInALargeWindow)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    const FileTime today = m_env->TheClock().Today();
    ProfileRecord& p = Doc().Profile();
    p.startDate = AddDays(today, -120);
    p.startWeight = 90;
    p.targetWeight = 80;
    p.weeklyLoss = 0.5;
    Doc().SaveProfile();
    for (int d = 120; d > 0; d -= 2) {
        Doc().SetCurrentDate(AddDays(today, -d));
        Doc().SaveDay(90 - (120 - d) * 0.04, {});
    }
    Frame().ShowView(CViewWeightTracker::kTemplate);
    auto* tracker = qobject_cast<CViewWeightTracker*>(Frame().CurrentView());
    ASSERT_TRUE(tracker);
    const int designed = tracker->Chart().VisibleDays();
    EXPECT_EQ(tracker->Chart().DayLabel(7), QStringLiteral("7"));

    Frame().resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_GT(tracker->Chart().VisibleDays(), designed);
    EXPECT_EQ(tracker->Chart().DayLabel(7), DateText(AddDays(today, -113), false));
    Shot(&Frame(), QStringLiteral("weight-tracker-1600x1000"));

    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    EXPECT_EQ(tracker->Chart().VisibleDays(), designed);
}

// The system's windows, a file dialog and a message box, are as large at a zoom of 300 % as at
// 100 %: the zoom is the program's, not the desktop's.
TEST_F(GuiTest, FileDialogsAndMessageBoxesKeepTheDesktopsScale)
{
    struct Shown
    {
        QSize dialog;   // in pixels of the screen
        QSize box;      // likewise
        int textPixels; // the height of the box's text, likewise
    };
    auto show = [this](int zoom) {
        ScreenZoom::Apply(zoom);
        Shown shown;
        QWidget owner;
        owner.show();
        OnNextModal([&shown](QWidget* dialog) {
            shown.dialog = dialog->size() * dialog->devicePixelRatioF();
            static_cast<QDialog*>(dialog)->reject();
        });
        FileDialogs::AskSave(&owner, QStringLiteral("Save"), m_dir.filePath(QStringLiteral("a.csv")),
                             QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"));
        QMessageBox box(&owner);
        QtMessageBox::Fill(
            &box, QStringLiteral("All data connected to selected profile will be deleted. Continue?"),
            IMessageBox::Icon::Warning, IMessageBox::Buttons::OkCancel);
        box.show();
        shown.box = box.size() * box.devicePixelRatioF();
        shown.textPixels = qRound(QFontMetricsF(box.font()).height() * box.devicePixelRatioF());
        return shown;
    };
    const Shown desktop = show(100);
    const Shown zoomed = show(300);
    ScreenZoom::Apply(100);
    auto near = [](int a, int b) { return std::abs(a - b) <= std::max(a, b) / 5; };
    for (const auto& [name, one, other] : {std::tuple{"file dialog", desktop.dialog, zoomed.dialog},
                                           std::tuple{"message box", desktop.box, zoomed.box}}) {
        EXPECT_TRUE(near(one.width(), other.width()) && near(one.height(), other.height()))
            << name << ": " << one.width() << 'x' << one.height() << " at 100 %, " << other.width() << 'x'
            << other.height() << " at 300 %";
    }
    EXPECT_TRUE(near(desktop.textPixels, zoomed.textPixels))
        << desktop.textPixels << ' ' << zoomed.textPixels;
}
