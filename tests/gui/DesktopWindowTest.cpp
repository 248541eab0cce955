#include "analysis/CChartCtrl.h"
#include "analysis/ui/CFoodDBViewDetails.h"
#include "analysis/ui/CGraphForm.h"
#include "analysis/ui/CViewWeightTracker.h"
#include "app/help/HelpWindow.h"
#include "controls/CColorEdit.h"
#include "controls/CStripedListCtrl.h"
#include "controls/CTransparentStatic.h"
#include "controls/FileDialogs.h"
#include "controls/ProgramFont.h"
#include "diary/DiaryScreen.h"
#include "diary/IMealPropertiesDialog.h"
#include "diary/ui/CExerciseDatabaseDlg.h"
#include "diary/ui/CFoodDBView.h"
#include "diary/ui/CRecentFoodsDlg.h"
#include "fooddb/FoodLabel.h"
#include "fooddb/FoodTree.h"
#include "fooddb/ui/CFoodPropertiesDlg.h"
#include "fooddb/ui/CFoodTreeCtrl.h"
#include "fooddb/ui/CNutrientDBDlg.h"
#include "fooddb/ui/CServingSizesDlg.h"
#include "platform/Registry.h"
#include "platform/ui/QtMessageBox.h"
#include "platform/ui/ScreenZoom.h"
#include "platform/ui/WindowPlacement.h"
#include "profile/DateRules.h"
#include "profile/ui/CBmiTableDlg.h"
#include "support/GuiFixture.h"

#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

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

// A window flush with the screen's right and bottom edges comes back there at every zoom, whatever
// the rounding of its pixels.
TEST_F(GuiTest, AWindowAtTheScreensEdgeComesBackAtEveryZoom)
{
    Registry& registry = m_env->TheRegistry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed(screen.right() - 1277, screen.bottom() - 700, 1278, 701);
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.25, 3.75}) {
        QWidget window;
        window.setGeometry(placed);
        WindowPlacement::Keep(registry, QStringLiteral("Edge"), &window, scale);
        QWidget again;
        again.setMinimumSize(240, 320);
        EXPECT_TRUE(WindowPlacement::Restore(registry, QStringLiteral("Edge"), &again, scale)) << scale;
        EXPECT_TRUE(screen.contains(again.geometry())) << scale;
        for (const auto& [now, was] : {std::pair{again.geometry().left(), placed.left()},
                                       std::pair{again.geometry().top(), placed.top()},
                                       std::pair{again.geometry().right(), placed.right()},
                                       std::pair{again.geometry().bottom(), placed.bottom()}})
            EXPECT_LE(std::abs(now - was), 1) << scale;
    }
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

// A day of 40 meals of a food with a long name, one every quarter of an hour from 06:00, in the
// diary.
class LargeDiaryTest : public GuiTest
{
protected:
    CFoodDBView* FortyEntryDiary()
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
            Doc().AddMealEntry(
                1001, 30 + i, i % 2 ? 1 : 1.5, i % 2 ? QString() : QStringLiteral("1 slice (1 oz), toasted"),
                FileTime(m_env->TheClock().Today().Ticks() +
                         static_cast<quint64>(6 * 60 + 15 * i) * 60 * FileTime::kTicksPerSecond));
        Frame().ShowView(CFoodDBView::kTemplate);
        return qobject_cast<CFoodDBView*>(Frame().CurrentView());
    }
};

// The diary in a large window: the list over the room, every column of a 40-entry day in view
// with the time and the name, and at the screen's own size the list as it was designed.
TEST_F(LargeDiaryTest, TheDiaryUsesTheRoomOfALargeWindow)
{
    CFoodDBView* diary = FortyEntryDiary();
    ASSERT_TRUE(diary);
    CStripedListCtrl* list = diary->List();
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
    EXPECT_GE(shown - 2, 10) << "nutrient columns beside the time and the name";
    EXPECT_EQ(list->header()->sectionViewportPosition(0), 0);
    EXPECT_EQ(list->header()->sectionViewportPosition(1), list->columnWidth(0));
    // Every column fits: the list is as it was, with no part kept over it.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    ASSERT_TRUE(list->FrozenPart());
    EXPECT_FALSE(list->FrozenPart()->isVisible());
    for (int c = 0; c < DiaryScreen::kColumns; ++c)
        EXPECT_EQ(list->headerItem()->text(c), DiaryScreen::ColumnHeaders()[c]) << "a heading cut short";
    // Every text whole: as wide as the font has it, with the cell's margins (3 pixels each side).
    const auto wholeTexts = [list](int column) {
        const QFontMetrics metrics(list->font());
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (metrics.horizontalAdvance(list->topLevelItem(r)->text(column)) + 6 >
                list->columnWidth(column))
                return false;
        return true;
    };
    for (int c = 1; c < DiaryScreen::kColumns; ++c)
        EXPECT_TRUE(wholeTexts(c)) << "a text cut short in column " << c;
    // A longer text the day gets later widens its column too.
    Doc().AddMealEntry(1001, 200, 2, QStringLiteral("1 large slice from a round loaf, toasted golden brown"),
                       FileTime(m_env->TheClock().Today().Ticks()));
    Doc().UpdateAllViews();
    QApplication::processEvents();
    EXPECT_TRUE(wholeTexts(3)) << "the new amount cut short";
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

// In a window too narrow for every column the time and the name stay in view at the left while
// the nutrients scroll, and either part chooses, opens and offers the menu of the same entry.
TEST_F(LargeDiaryTest, TimeAndNameStayInViewWhileTheNutrientsScroll)
{
    struct Properties : IMealPropertiesDialog
    {
        QStringList opened; // the times of the entries opened
        bool Run(const QString&, Values* values) override
        {
            opened << QStringLiteral("%1:%2")
                          .arg(values->hour, 2, 10, QLatin1Char('0'))
                          .arg(values->minute, 2, 10, QLatin1Char('0'));
            return false;
        }
    } properties;
    CFoodDBView* diary = FortyEntryDiary();
    ASSERT_TRUE(diary);
    Doc().SetMealPropertiesDialog(&properties);
    CStripedListCtrl* list = diary->List();
    QTreeView* kept = list->FrozenPart();
    ASSERT_TRUE(kept);
    QScrollBar* sideways = list->horizontalScrollBar();
    // At the screen's own size the list scrolls as it was designed, every column with it.
    EXPECT_GT(sideways->maximum(), 0);
    EXPECT_FALSE(kept->isVisible());

    Frame().resize(600, 480);
    QApplication::setActiveWindow(&Frame());
    QApplication::processEvents();
    ASSERT_GT(sideways->maximum(), 0) << "the nutrients do not all fit";
    ASSERT_TRUE(kept->isVisible());
    const QHeaderView* heading = list->header();
    const int keptWidth = list->columnWidth(0) + list->columnWidth(1);
    EXPECT_EQ(kept->geometry(), QRect(list->frameWidth(), list->frameWidth(), keptWidth,
                                      heading->height() + list->viewport()->height()));
    EXPECT_EQ(kept->header()->height(), heading->height());
    EXPECT_EQ(kept->header()->sectionViewportPosition(0), 0);
    EXPECT_EQ(kept->header()->sectionViewportPosition(1), list->columnWidth(0));
    for (int c = 2; c < DiaryScreen::kColumns; ++c)
        EXPECT_TRUE(kept->isColumnHidden(c)) << "column " << c;

    // Scrolled to the last column: it stands clear of the time and the name, which stay in view.
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    const int last = DiaryScreen::kColumns - 1;
    const int lastX = heading->sectionViewportPosition(last);
    EXPECT_GE(lastX, keptWidth);
    EXPECT_LE(lastX + list->columnWidth(last), list->viewport()->width());
    EXPECT_LE(heading->sectionViewportPosition(1) + list->columnWidth(1), keptWidth);
    const QAbstractItemModel* rows = list->model();
    for (int r : {0, 5}) {
        const QRect name = kept->visualRect(rows->index(r, 1));
        EXPECT_EQ(name.x(), list->columnWidth(0)) << "row " << r;
        EXPECT_LE(name.right(), kept->viewport()->width()) << "row " << r;
        EXPECT_EQ(name.y(), list->visualRect(rows->index(r, last)).y()) << "row " << r;
    }
    EXPECT_EQ(kept->geometry().width(), keptWidth);
    Shot(&Frame(), QStringLiteral("diary-kept-columns"));

    // A click on the kept part chooses the row in both parts and gives the list the keys.
    QTest::mouseClick(kept->viewport(), Qt::LeftButton, {}, kept->visualRect(rows->index(5, 1)).center());
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(5)});
    EXPECT_EQ(list->currentItem(), list->topLevelItem(5));
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(sideways->value(), sideways->maximum()) << "the nutrients stay where they were scrolled";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(6)});
    EXPECT_TRUE(kept->selectionModel()->isRowSelected(6, QModelIndex()));
    EXPECT_EQ(sideways->value(), sideways->maximum());

    // Scrolled back to the left end, the kept part shows just what the list has under it: the
    // stripes, the chosen row and the frame of the list's keys.
    sideways->setValue(0);
    QApplication::processEvents();
    const QImage over = list->grab().toImage();
    kept->hide();
    const QImage under = list->grab().toImage();
    kept->show();
    EXPECT_TRUE(over == under);
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();

    // A click on the scrolling part: the same row chosen in the kept one.
    const int y7 = list->visualRect(rows->index(7, last)).center().y();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(lastX + 5, y7));
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(7)});
    EXPECT_TRUE(kept->selectionModel()->isRowSelected(7, QModelIndex()));
    EXPECT_FALSE(kept->selectionModel()->isRowSelected(6, QModelIndex()));

    // Shift goes on from the row clicked last, whichever part it was clicked in.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(lastX + 5, list->visualRect(rows->index(2, last)).center().y()));
    QTest::mouseClick(kept->viewport(), Qt::LeftButton, {}, kept->visualRect(rows->index(10, 1)).center());
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(list->selectedItems(),
              (QList<QTreeWidgetItem*>{list->topLevelItem(10), list->topLevelItem(11)}));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(lastX + 5, list->visualRect(rows->index(4, last)).center().y()));
    QTest::mouseClick(kept->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      kept->visualRect(rows->index(6, 0)).center());
    EXPECT_EQ(list->selectedItems().size(), 3) << "rows 4 to 6";
    EXPECT_EQ(sideways->value(), sideways->maximum()) << "a click on the kept part scrolls nothing sideways";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(lastX + 5, y7));

    // A double click on either part opens that row's entry, and Enter the one chosen in the kept part.
    const auto time = [&](int row) { return list->topLevelItem(row)->text(0); };
    const QStringList expected{time(3), time(7), time(9)};
    const QPoint third = kept->visualRect(rows->index(3, 1)).center();
    QTest::mouseClick(kept->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(kept->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(lastX + 5, y7));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(lastX + 5, y7));
    QTest::mouseClick(kept->viewport(), Qt::LeftButton, {}, kept->visualRect(rows->index(9, 0)).center());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(properties.opened, expected);
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(9)});

    // A long press on the kept part offers the list's menu.
    int menus = 0;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            menu->close();
        }
    });
    const QPoint at = kept->visualRect(rows->index(2, 1)).center();
    QContextMenuEvent hold(QContextMenuEvent::Mouse, at, kept->viewport()->mapToGlobal(at));
    QApplication::sendEvent(kept->viewport(), &hold);
    EXPECT_EQ(menus, 1);

    // The wheel over the kept part scrolls the rows of both parts alike.
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
    const int top = list->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(at), QPointF(kept->viewport()->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(kept->viewport(), &wheel);
    EXPECT_GT(list->verticalScrollBar()->value(), top);
    EXPECT_EQ(kept->verticalScrollBar()->value(), list->verticalScrollBar()->value());
    const int first = list->indexAt(QPoint(lastX + 5, 1)).row();
    EXPECT_GT(first, 0);
    EXPECT_EQ(kept->indexAt(QPoint(1, 1)).row(), first) << "the rows line up";

    // The name widened by its heading in the kept part is widened in the list, and the kept
    // part with it.
    const int nameWidth = list->columnWidth(1);
    kept->header()->resizeSection(1, nameWidth + 20);
    EXPECT_EQ(list->columnWidth(1), nameWidth + 20);
    EXPECT_EQ(kept->width(), keptWidth + 20);

    // Back at the least size: no part kept.
    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    EXPECT_FALSE(kept->isVisible());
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

// The size a dialog opens at: the shares of the main window for one that can grow, never less than
// the screen's nor more than the room; the screen's for any other.
TEST(FullScreenDialogSize, FollowsTheMainWindowWithinTheRoom)
{
    struct Case
    {
        QSize mainWindow;
        QSize room;
        double widthShare;
        double heightShare;
        QSize opens;
    };
    const Case cases[] = {
        {{240, 320}, {1920, 1080}, 0.45, 0.85, {240, 320}},   // over the least main window: the screen's
        {{1600, 1000}, {1920, 1080}, 0.45, 0.85, {720, 850}}, // shares of a large one
        {{1600, 1000}, {600, 500}, 0.45, 0.85, {600, 500}},   // within the room
        {{1600, 1000}, {200, 200}, 0.45, 0.85, {240, 320}},   // never below the screen's
        {{400, 1000}, {1920, 1080}, 0.45, 0.85, {240, 850}},  // each side on its own
        {{1600, 1000}, {1920, 1080}, 0, 0, {240, 320}},       // a dialog that keeps its size
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFullScreenDialog::OpeningSize(c.mainWindow, c.room, c.widthShare, c.heightShare), c.opens)
            << c.mainWindow.width() << "x" << c.mainWindow.height() << " in " << c.room.width() << "x"
            << c.room.height();
}

namespace {

// The geometry of every child widget of a dialog, by its place among them.
std::vector<QRect> ChildGeometries(const QWidget* dialog)
{
    std::vector<QRect> rects;
    for (const QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        rects.push_back(w->geometry());
    return rects;
}

} // namespace

// The food chooser over a large main window: centred on it, the list over its height with each
// food's energy and serving beside its name, as the food's label has them; over the least main
// window the screen's dialog as designed.
TEST_F(GuiTest, TheFoodChooserUsesTheRoomOfALargeWindow)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    RecordStore& store = m_env->Store();
    struct Expected
    {
        const char* folder;
        const char* name;
        const char* energy;
        const char* serving;
    };
    // From the default database: 89 kcal in 100 g of bananas, 403 in cheddar.
    const Expected expected[] = {
        {"Bananas", "Bananas, raw", "105 kcal", "1 medium (7\" to 7-7/8\" long)"},
        {"Cheese", "Cheese, cheddar", "113 kcal", "1 slice (1 oz)"},
    };
    const auto chooseAndLook = [&](const std::function<void(CNutrientDBDlg&)>& look) {
        bool looked = false;
        OnNextModal([&look, &looked](QWidget* w) {
            auto* d = qobject_cast<CNutrientDBDlg*>(w);
            ASSERT_TRUE(d);
            look(*d);
            looked = true;
            d->reject();
        });
        Frame().RunCommand(32812); // New meal
        EXPECT_TRUE(looked) << "no food chooser";
    };

    Frame().resize(1600, 1000);
    QApplication::processEvents();
    chooseAndLook([&](CNutrientDBDlg& d) {
        EXPECT_EQ(d.size(), QSize(720, 850));
        EXPECT_EQ(d.geometry().center(), Frame().geometry().center());
        EXPECT_LT(d.minimumWidth(), d.maximumWidth()) << "resizable";
        QTreeWidget* list = d.Foods();
        // The list takes the height the dialog has beyond the screen's.
        EXPECT_EQ(list->geometry(), QRect(0, 128, 720, 141 + 850 - 320));
        for (const Expected& e : expected) {
            const qint64 folder = FoodTree(store).FindSubFolder(
                e.folder == std::string("Bananas") ? QStringLiteral("Fruits and Fruit Juices")
                                                   : QStringLiteral("Dairy and Egg Products"),
                QString::fromLatin1(e.folder));
            ASSERT_GT(folder, 0) << e.folder;
            d.Tree()->SelectFolder(static_cast<quint32>(folder));
            const QList<QTreeWidgetItem*> rows =
                list->findItems(QString::fromLatin1(e.name), Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1) << e.name;
            QTreeWidgetItem* row = rows.first();
            EXPECT_EQ(row->text(1), QString::fromLatin1(e.energy));
            EXPECT_EQ(row->text(2), QString::fromLatin1(e.serving));
            // As the core figures them for the food's label.
            const FoodLabel label = FoodLabel::Of(store, row->data(0, Qt::UserRole).toUInt());
            EXPECT_EQ(row->text(1), label.Rows().front().value.trimmed());
            EXPECT_EQ(row->text(2), label.Serving());
        }
        // Cheese: a folder of many foods, at least 20 of them in view, every column whole.
        ASSERT_GE(list->topLevelItemCount(), 20);
        const QRect first = list->visualItemRect(list->topLevelItem(0));
        const QRect twentieth = list->visualItemRect(list->topLevelItem(19));
        EXPECT_LE(twentieth.bottom(), list->viewport()->height()) << "20 foods in view";
        EXPECT_GE(first.top(), 0);
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(list->isColumnHidden(c)) << "column " << c;
            EXPECT_LE(list->header()->sectionViewportPosition(c) + list->columnWidth(c),
                      list->viewport()->width())
                << "column " << c;
        }
        const QFontMetrics metrics(list->font());
        EXPECT_GE(list->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("9999 kcal")))
            << "energy cut short";
        // The buttons at the bottom right, the command bar above them.
        QPushButton* cancel = Control<QPushButton>(&d, 2);
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->geometry().right(), 720 - 7);
        EXPECT_EQ(cancel->geometry().bottom(), 850 - 1 - (320 - 295 - 22));
        Shot(&d, QStringLiteral("desktop-food-chooser"));
    });

    // Over the least main window: the screen's dialog, its list names alone.
    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    chooseAndLook([&](CNutrientDBDlg& d) {
        EXPECT_EQ(d.size(), QSize(240, 320));
        EXPECT_EQ(d.geometry(), Frame().geometry());
        EXPECT_EQ(d.Tree()->geometry(), QRect(0, 25, 240, 100));
        EXPECT_EQ(d.Foods()->geometry(), QRect(0, 128, 240, 141));
        EXPECT_TRUE(d.Foods()->isHeaderHidden());
        EXPECT_TRUE(d.Foods()->isColumnHidden(1));
        EXPECT_TRUE(d.Foods()->isColumnHidden(2));
        EXPECT_EQ(d.Foods()->columnWidth(0), 640);
    });
}

// A dialog with a list grows it with its size, its buttons at the bottom right, and back at the
// screen's size every widget is where it was; a dialog without a list keeps the screen's size,
// centred on a large main window all the same.
TEST_F(GuiTest, AListDialogGrowsItsListAndKeepsItsButtonsAtTheBottomRight)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    for (int i = 0; i < 30; ++i)
        Doc().NoteRecentFood(1001 + static_cast<quint32>(i),
                             QStringLiteral("Bread, whole wheat, commercially prepared, toasted %1").arg(i),
                             30, QStringLiteral("1 slice"), 1);
    Frame().resize(1600, 1000);
    QApplication::processEvents();

    CRecentFoodsDlg dialog(m_env->Store(), &Frame());
    const std::vector<QRect> designed = ChildGeometries(&dialog);
    QTreeWidget* list = dialog.Foods();
    const QRect designedList = list->geometry();
    const int designedName = list->columnWidth(0);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(640, 750));
    EXPECT_EQ(dialog.geometry().center(), Frame().geometry().center());

    dialog.resize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), designedList.adjusted(0, 0, 500 - 240, 600 - 320));
    EXPECT_GT(list->columnWidth(0), designedName);
    QPushButton* ok = Control<QPushButton>(&dialog, 1);
    QPushButton* cancel = Control<QPushButton>(&dialog, 2);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(cancel->geometry(), QRect(500 - 70, 600 - 30, 64, 24));
    EXPECT_EQ(ok->geometry(), QRect(500 - 140, 600 - 30, 64, 24));
    EXPECT_EQ(dialog.TitleLine()->width(), 500 - 12);
    Shot(&dialog, QStringLiteral("desktop-recent-foods"));

    dialog.resize(240, 320);
    QApplication::processEvents();
    EXPECT_EQ(ChildGeometries(&dialog), designed);
    EXPECT_EQ(list->columnWidth(0), designedName);
    dialog.reject();

    // The body mass index table has no list: the screen's size, centred.
    CBmiTableDlg bmi(1.8, &Frame());
    bmi.show();
    QApplication::processEvents();
    EXPECT_EQ(bmi.size(), QSize(240, 320));
    EXPECT_EQ(bmi.minimumSize(), bmi.maximumSize());
    EXPECT_EQ(bmi.geometry().center(), Frame().geometry().center());
    bmi.reject();
}

// Every dialog that can be resized: larger, its widgets stay inside it, none overlapping another
// that did not overlap it at the screen's size, its buttons at the bottom right; back at the
// screen's size, every widget where it was designed.
TEST_F(GuiTest, ResizedDialogsKeepTheirWidgetsInsideAndApart)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    Doc().NoteRecentFood(1001, QStringLiteral("Bread"), 30, QStringLiteral("1 slice"), 1);
    Frame().resize(Frame().minimumSize());
    QApplication::processEvents();
    struct Made
    {
        const char* name;
        std::function<std::unique_ptr<CFullScreenDialog>()> make;
    };
    const Made dialogs[] = {
        {"recent-foods", [&] { return std::make_unique<CRecentFoodsDlg>(m_env->Store(), &Frame()); }},
        {"exercise-database", [&] { return std::make_unique<CExerciseDatabaseDlg>(&Frame()); }},
        {"serving-sizes",
         [&] { return std::make_unique<CServingSizesDlg>(m_env->Store(), 1001, 0, m_box, &Frame()); }},
        {"food-properties",
         [&] {
             return std::make_unique<CFoodPropertiesDlg>(Doc(), m_folders, m_box, m_wait, std::nullopt, 0,
                                                         &Frame());
         }},
        {"nutrient-database",
         [&] {
             return std::make_unique<CNutrientDBDlg>(Doc(), m_folders, m_box, m_wait,
                                                     CNutrientDBDlg::RunParameters{}, &Frame());
         }},
    };
    const QSize larger(520, 560);
    for (const Made& m : dialogs) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<CFullScreenDialog> dialog = m.make();
        dialog->show();
        QApplication::processEvents();
        ASSERT_EQ(dialog->size(), QSize(240, 320)) << "over the least main window";
        const std::vector<QRect> designed = ChildGeometries(dialog.get());
        QPushButton* ok = Control<QPushButton>(dialog.get(), 1);
        ASSERT_TRUE(ok);
        const QRect okDesigned = ok->geometry();

        dialog->resize(larger);
        QApplication::processEvents();
        EXPECT_EQ(dialog->size(), larger) << "resizable";
        const std::vector<QRect> grown = ChildGeometries(dialog.get());
        const QList<QWidget*> children =
            dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (size_t i = 0; i < grown.size(); ++i) {
            if (children[static_cast<qsizetype>(i)]->isHidden())
                continue;
            EXPECT_TRUE(dialog->rect().contains(grown[i])) << "widget " << i << " outside";
            for (size_t j = i + 1; j < grown.size(); ++j) {
                const bool apart =
                    !children[static_cast<qsizetype>(j)]->isHidden() && !designed[i].intersects(designed[j]);
                EXPECT_FALSE(apart && grown[i].intersects(grown[j]))
                    << "widgets " << i << " and " << j << " overlap";
            }
        }
        // OK as far from the bottom right corner as designed.
        EXPECT_EQ(ok->geometry().bottomRight() - QPoint(larger.width(), larger.height()),
                  okDesigned.bottomRight() - QPoint(240, 320));
        Shot(dialog.get(), QStringLiteral("desktop-resized-%1").arg(QLatin1String(m.name)));

        dialog->resize(240, 320);
        QApplication::processEvents();
        EXPECT_EQ(ChildGeometries(dialog.get()), designed);
        dialog->reject();
    }
}
