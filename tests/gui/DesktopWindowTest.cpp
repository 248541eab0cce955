#include "analysis/CChartCtrl.h"
#include "analysis/ui/CFoodDBViewDetails.h"
#include "analysis/ui/CGraphForm.h"
#include "analysis/ui/CViewWeightTracker.h"
#include "app/help/HelpWindow.h"
#include "controls/CColorEdit.h"
#include "controls/CStripedListCtrl.h"
#include "controls/ProgramFont.h"
#include "diary/DiaryScreen.h"
#include "diary/IMealPropertiesDialog.h"
#include "diary/ui/CFoodDBView.h"
#include "platform/Registry.h"
#include "platform/ui/ScreenZoom.h"
#include "profile/DateRules.h"
#include "support/GuiFixture.h"

#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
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

// The main window grows from the screen's own size, and what it was left at is kept for the next
// start, in pixels of the user's scale.
TEST_F(GuiTest, TheMainWindowGrowsAndKeepsItsPlace)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    EXPECT_EQ(Frame().minimumSize(), QSize(240, 320));
    EXPECT_GT(Frame().maximumWidth(), 240);
    Frame().setGeometry(30, 40, 500, 420);
    Frame().close();
    Registry::Key key;
    ASSERT_TRUE(m_env->TheRegistry().OpenKey(Registry::Hive::CurrentUser,
                                             QStringLiteral("Software\\Vellamo\\Window"), &key));
    const int zoom = ScreenZoom::Current();
    for (const auto& [name, value] : {std::pair{"Left", 30}, std::pair{"Top", 40}, std::pair{"Width", 500},
                                      std::pair{"Height", 420}, std::pair{"Maximized", 0}}) {
        quint32 kept = 0;
        EXPECT_TRUE(key.QueryDword(QString::fromLatin1(name), &kept)) << name;
        EXPECT_EQ(kept, static_cast<quint32>(name == std::string("Maximized") ? value : value * zoom))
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
                1001, 30 + i, 1, QString(),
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
