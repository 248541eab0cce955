/*
 * Drives the graphs view through the GUI fixture: it seeds a profile's diary with daily weights
 * and calories, opens the view, and checks the quantity and style choosers, the axes, the date
 * range and what the chart paints. The first test picks two quantities, scrolls one step and
 * compares recorded paint operations before and after, then leaves and reopens the view to find
 * the choices again. The second writes the choices into the profile before opening the view, then
 * checks that the weight and its trend share one scale and that a To date before From is pulled up
 * to From.
 */
#include "analysis/ui/CGraphForm.h"
#include "profile/DateRules.h"
#include "support/ChartPaintRecorder.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QScrollBar>

TEST_F(GuiTest, GraphsPlotChosenQuantitiesAndRememberTheChoices)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    ProfileRecord& p = Doc().Profile();
    // Metric units here are why the reopened view's chooser reads "Weight (kg)" below.
    p.Set(CProfileTable::kMetric, true);
    p.targetWeight = 70;
    Doc().SaveProfile();
    // Diary dates are counted back from the fixture clock's today, so the expected ranges hold on
    // any run date.
    const FileTime today = m_env->TheClock().Today();
    {
        CDiaryTable days(m_env->Store(), m_env->TheClock());
        RecordStore::Batch batch(m_env->Store());
        // d runs 1 to 22: 22 days from today-22 to today-1, none for today. Weights go 78.1 to
        // 80.2, and calories take the five values 1800 to 2400 by d % 5 (d = 1 gives 1950).
        for (int d = 1; d <= 22; ++d) {
            days.NewRecord();
            days.Buffer().date = AddDays(today, -d);
            days.Buffer().profileId = p.id;
            days.Buffer().weight = 78 + d * 0.1;
            days.Buffer().values[Nutrient::Energy] = 1800 + (d % 5) * 150;
            days.Save();
        }
        // The batch must commit before the view opens, or the view would find no days to plot.
        ASSERT_TRUE(batch.Commit());
    }
    // After this command the current view must be a CGraphForm; otherwise the cast gives null and
    // the assertion ends the test.
    Frame().RunCommand(32854);
    auto* graphs = qobject_cast<CGraphForm*>(Frame().CurrentView());
    ASSERT_TRUE(graphs);
    // A new profile: both "<None>", both bars; an empty chart without a right axis.
    EXPECT_EQ(graphs->Quantity(0)->currentText(), QStringLiteral("<None>"));
    EXPECT_EQ(graphs->Style(1)->currentText(), QStringLiteral("Bar"));
    EXPECT_FALSE(graphs->Chart().HasRightAxis());
    // 21 days between the pickers spans the 22 seeded days counted inclusively.
    EXPECT_EQ(graphs->FromPicker()->date().daysTo(graphs->ToPicker()->date()), 21);

    graphs->Quantity(0)->setCurrentIndex(1); // weight
    graphs->Style(0)->setCurrentIndex(0);    // line
    graphs->Quantity(1)->setCurrentIndex(2); // calories, as bars against the right axis
    // One point per seeded day in each series.
    EXPECT_EQ(graphs->Graph().Series(0).Count(), 22);
    EXPECT_EQ(graphs->Graph().Series(1).Count(), 22);
    EXPECT_TRUE(graphs->Chart().HasRightAxis());
    // A scroll step repaints the chart at once: the day labels and the bars move by the step.
    ChartPaintRecorder painted(graphs, graphs->Chart());
    // Paint once before scrolling so the recorder holds the starting labels and the bars drawn at
    // 42.
    graphs->update();
    QApplication::processEvents();
    EXPECT_EQ(painted.DayLabels().first(), QStringLiteral("0"));
    const QStringList bars = painted.Drawn(QStringLiteral("rect 42,"));
    graphs->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(graphs->Chart().FirstVisibleDay(), 2);
    QApplication::processEvents();
    EXPECT_EQ(painted.DayLabels().first(), QStringLiteral("2"));
    ASSERT_FALSE(bars.isEmpty());
    // Characters 5 and 6 of an entry beginning "rect 42," are the digits 42, so the expected entry
    // is the same rectangle with 26 in their place.
    EXPECT_EQ(painted.Drawn(QStringLiteral("rect 26,")).first(),
              QString(bars.first()).replace(5, 2, QStringLiteral("26")))
        << "the third day's bar now stands first";
    // Scrolling back makes the screenshot show the range from its start.
    graphs->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    Shot(&Frame(), QStringLiteral("graphs"));

    // Kept with the profile: the next visit shows the same choices.
    Frame().RunCommand(32778);
    Frame().RunCommand(32854);
    graphs = qobject_cast<CGraphForm*>(Frame().CurrentView());
    EXPECT_EQ(graphs->Quantity(0)->currentText(), QStringLiteral("Weight (kg)"));
    EXPECT_EQ(graphs->Style(0)->currentText(), QStringLiteral("Line"));
    EXPECT_EQ(graphs->Quantity(1)->currentText(), QStringLiteral("Calories (kcal)"));
    EXPECT_EQ(graphs->Style(1)->currentText(), QStringLiteral("Bar"));
}

TEST_F(GuiTest, GraphsDrawTheWeightAndItsTrendOnOneScale)
{
    AddProfile(QStringLiteral("Anna"), true);
    Start();
    ProfileRecord& p = Doc().Profile();
    p.Set(CProfileTable::kMetric, false);
    const FileTime today = m_env->TheClock().Today();
    {
        CDiaryTable days(m_env->Store(), m_env->TheClock());
        RecordStore::Batch batch(m_env->Store());
        // d steps by 2 while below 22 (1, 3, …, 21, then 23) and by 1 after that up to 40, giving
        // 29 days with gaps in the recent ones.
        for (int d = 1; d <= 40; d += (d < 22 ? 2 : 1)) {
            ASSERT_NE(days.NewRecord(), 0u);
            days.Buffer().date = AddDays(today, -d);
            days.Buffer().profileId = p.id;
            // At d = 40 this is 95 + 1 × 0.4 = 95.4; at d = 1 it is 95 − 5.85 + 0.4 = 89.55.
            days.Buffer().weight = 95 - (40 - d) * 0.15 + (d % 3) * 0.4;
            ASSERT_TRUE(days.Save());
        }
        ASSERT_TRUE(batch.Commit());
    }
    // The trend is taken as the last quantity the builder offers for this profile.
    const int trend = static_cast<int>(GraphBuilder::Quantities(p).size()) - 1;
    p.graphQuantity = {1, static_cast<qint16>(trend)};
    // WithStyle is applied once per series, the inner call for series 0, so both come out as
    // lines.
    p.flags = GraphBuilder::WithStyle(GraphBuilder::WithStyle(p.flags, 0, GraphBuilder::kLine), 1,
                                      GraphBuilder::kLine);
    Doc().SaveProfile();
    Frame().RunCommand(32854);
    auto* graphs = qobject_cast<CGraphForm*>(Frame().CurrentView());
    ASSERT_TRUE(graphs);
    const CChartCtrl& chart = graphs->Chart();
    // Weight and its trend have the same unit, so both axes must share min, max and step.
    EXPECT_EQ(chart.LeftAxis().min, chart.RightAxis().min);
    EXPECT_EQ(chart.LeftAxis().max, chart.RightAxis().max);
    EXPECT_EQ(chart.LeftAxis().step, chart.RightAxis().step);
    Shot(&Frame(), QStringLiteral("graphs-weight-and-trend"));
    // To before From: To takes From's date, as in the reports.
    graphs->ToPicker()->setDate(graphs->FromPicker()->date().addDays(-3));
    EXPECT_EQ(graphs->ToPicker()->date(), graphs->FromPicker()->date());
    // With From and To equal, one day is left to show, and the scroll maximum is checked at 1.
    EXPECT_EQ(graphs->Chart().ScrollMax(), 1);
}
