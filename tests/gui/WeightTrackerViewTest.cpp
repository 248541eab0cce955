/*
 * Opens the weight tracker and the graph view through the frame's commands on data written
 * straight into the store, and checks the lines the tracker computes, the fields and captions
 * beside its chart, how scrolling repaints it and how its picture is saved. Each test adds a
 * profile, calls Start, edits and saves the profile through the document, and writes its diary
 * records in one store batch before opening the view, so the view finds them when it opens.
 * ChartPaintRecorder watches the chart's paints, and its day labels are compared before and after
 * each scroll.
 */
#include "analysis/ui/CGraphForm.h"
#include "analysis/ui/CViewWeightTracker.h"
#include "controls/CColorEdit.h"
#include "profile/DateRules.h"
#include "support/ChartPaintRecorder.h"
#include "support/GuiFixture.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

TEST_F(GuiTest, WeightTrackerWithAYearOfWeights)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    const FileTime today = m_env->TheClock().Today();
    const FileTime start = AddDays(today, -365);
    ProfileRecord& p = Doc().Profile();
    p.Set(CProfileTable::kMetric, true);
    p.startWeight = 92;
    p.targetWeight = 75;
    p.weeklyLoss = 0.5;
    p.startDate = start;
    Doc().SaveProfile();
    {
        CDiaryTable days(m_env->Store(), m_env->TheClock());
        RecordStore::Batch batch(m_env->Store());
        // d runs 0, 3, …, 363, giving 122 records; the weight falls 0.04 kg a day with a ripple of
        // up to 0.6 kg from d % 7, ending at 92 − 14.52 + 0.6 = 78.08 kg on day 363.
        for (int d = 0; d <= 365; d += 3) {
            days.NewRecord();
            days.Buffer().date = AddDays(start, d);
            days.Buffer().profileId = p.id;
            days.Buffer().weight = 92 - d * 0.04 + (d % 7) * 0.1;
            days.Save();
        }
        // All records are written by this single commit; if it fails, the test ends here.
        ASSERT_TRUE(batch.Commit());
    }
    Frame().RunCommand(32780);
    auto* view = qobject_cast<CViewWeightTracker*>(Frame().CurrentView());
    ASSERT_TRUE(view);
    // The 122 recorded weights plus one more point make up the actual line.
    EXPECT_EQ(view->Tracker().Actual().Count(), 1 + 122);
    // Field 1008 shows the metric target of 75 kg as the profile saved it.
    EXPECT_EQ(view->Field(1008)->text(), QStringLiteral("75"));
    // The scroll bar's range follows the chart, so its maximum equals the chart's ScrollMax.
    EXPECT_EQ(view->ScrollBar()->maximum(), view->Chart().ScrollMax());
    // The trend over the plan's lines, and the day it reaches the target at its rate (falling
    // 0.04 kg a day from about 78 kg: near the 75 kg target within months).
    EXPECT_GT(view->Tracker().Trend().Count(), 100);
    EXPECT_FALSE(view->Field(CViewWeightTracker::kTrendEndId)->text().isEmpty());
    Shot(&Frame(), QStringLiteral("weight-tracker"));
    // Scrolling a week on repaints at once: the day labels move by the week.
    ChartPaintRecorder painted(view, view->Chart());
    view->update();
    QApplication::processEvents();
    const QStringList days = painted.DayLabels();
    ASSERT_GE(days.size(), 2);
    // One single step scrolls by seven days: the first visible day becomes 7, and the first day
    // label rises by 7.
    view->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view->Chart().FirstVisibleDay(), 7);
    QApplication::processEvents();
    EXPECT_EQ(painted.DayLabels().first(), QString::number(days.first().toInt() + 7));
    // So does a drag of the thumb.
    view->ScrollBar()->setSliderPosition(28);
    QApplication::processEvents();
    // A drag sets the first visible day to the slider position itself, 28, and the labels rise by
    // the same 28.
    EXPECT_EQ(view->Chart().FirstVisibleDay(), 28);
    EXPECT_EQ(painted.DayLabels().first(), QString::number(days.first().toInt() + 28));
}

TEST_F(GuiTest, SavePictureWritesTheChartAtTwiceTheScreensPixels)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    EXPECT_FALSE(Frame().Command(CFormView::kSavePicture)->isEnabled()) << "the diary has no chart";
    // The handler is registered before the command, since the command opens a modal file dialog
    // that the handler answers with the given path.
    const auto save = [&](const QString& path) {
        OnNextModal([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            ChooseFile(dialog, path);
        });
        Frame().RunCommand(CFormView::kSavePicture);
    };
    // Each chart view in turn: the one holding a CGraphForm, then the weight tracker, as the casts
    // below expect.
    for (int view : {32854, 32780}) {
        Frame().RunCommand(view);
        ASSERT_TRUE(Frame().Command(CFormView::kSavePicture)->isEnabled());
        const QString png = m_dir.filePath(QStringLiteral("chart%1.png").arg(view));
        save(png);
        QImage picture(png);
        ASSERT_FALSE(picture.isNull()) << view;
        // The picture is twice the screen's device pixels: a 400 × 300 chart at a device pixel
        // ratio of 1.5 gives 1200 × 900.
        const double scale = 2 * Frame().devicePixelRatioF();
        const CChartCtrl& chart = view == 32854
                                      ? qobject_cast<CGraphForm*>(Frame().CurrentView())->Chart()
                                      : qobject_cast<CViewWeightTracker*>(Frame().CurrentView())->Chart();
        EXPECT_EQ(picture.size(), QSize(qRound(chart.Width() * scale), qRound(chart.Height() * scale)))
            << view;
    }
    // A name ending in .svg: the drawing itself.
    const QString svg = m_dir.filePath(QStringLiteral("tracker.svg"));
    // The weight tracker is still current, so its drawing is saved, and the SVG text includes the
    // word Planned.
    save(svg);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray document = f.readAll();
    EXPECT_TRUE(document.startsWith("<svg") || document.startsWith("<?xml"))
        << document.left(80).toStdString();
    EXPECT_TRUE(document.contains("Planned"));
    // A folder that does not exist: told, nothing written.
    save(m_dir.filePath(QStringLiteral("none/chart.png")));
    // A missing folder makes the save fail, and the last recorded message tells of it.
    ASSERT_FALSE(m_box.Texts().isEmpty());
    EXPECT_TRUE(m_box.Texts().last().startsWith(QStringLiteral("The picture could not be saved as ")));
}

TEST_F(GuiTest, WeightTrackerFollowsANewTargetAndSaysWhenItWasReached)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    const FileTime today = m_env->TheClock().Today();
    const FileTime start = AddDays(today, -40);
    ProfileRecord& p = Doc().Profile();
    p.Set(CProfileTable::kMetric, true);
    p.startWeight = 90;
    p.targetWeight = 80;
    p.weeklyLoss = 1;
    p.startDate = start;
    Doc().SaveProfile();
    {
        // No record on the start date; weights from the third day on.
        CDiaryTable days(m_env->Store(), m_env->TheClock());
        RecordStore::Batch batch(m_env->Store());
        // Days 3 to 40 give 38 records, none on the start date itself, with weights falling 0.12
        // kg a day from 89.14 kg.
        for (int d = 3; d <= 40; ++d) {
            ASSERT_NE(days.NewRecord(), 0u);
            days.Buffer().date = AddDays(start, d);
            days.Buffer().profileId = p.id;
            days.Buffer().weight = 89.5 - d * 0.12;
            ASSERT_TRUE(days.Save());
        }
        ASSERT_TRUE(batch.Commit());
    }
    Frame().RunCommand(32780);
    auto* view = qobject_cast<CViewWeightTracker*>(Frame().CurrentView());
    ASSERT_TRUE(view);
    ASSERT_GT(view->Tracker().Actual().Count(), 30) << "the line starts at the first weight";
    // The actual line's first x is day 3, the first recorded weight, not the start date.
    EXPECT_EQ(view->Tracker().Actual().X(0), 3);
    // The caption is the label found 10 pixels left of field 1011, level with the field's vertical
    // centre.
    const auto caption = [&] {
        for (const QLabel* l : view->findChildren<QLabel*>())
            if (l->geometry().contains(view->Field(1011)->geometry().left() - 10,
                                       view->Field(1011)->geometry().center().y()))
                return l->text();
        return QString();
    };
    EXPECT_EQ(caption(), QStringLiteral("Estimated end date:"));
    // The planned line ends at the profile's target, 80 kg.
    ASSERT_EQ(view->Tracker().Planned().Y(view->Tracker().Planned().Count() - 1), 80);

    // A new target in the profile's settings: the plan's line ends there at once, and the weights
    // already at or below it say since when.
    p.targetWeight = 85;
    Doc().SaveProfile();
    // The same view object must still be current after the update, showing the new target.
    Doc().UpdateAllViews();
    ASSERT_EQ(qobject_cast<CViewWeightTracker*>(Frame().CurrentView()), view);
    EXPECT_EQ(view->Tracker().Planned().Y(view->Tracker().Planned().Count() - 1), 85);
    EXPECT_EQ(caption(), QStringLiteral("Target reached on:"));
    // 89.5 - 0.12 d <= 85 from day 38 on.
    EXPECT_EQ(view->Field(1011)->text(), DateText(AddDays(start, 38), false));
    // Once the target is reached, the trend's end field is left empty.
    EXPECT_EQ(view->Field(CViewWeightTracker::kTrendEndId)->text(), QString());
    Shot(&Frame(), QStringLiteral("weight-tracker-target-reached"));
}
