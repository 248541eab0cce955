/*
 * Checks WeightTracker's planned, actual and estimated series, its trend overlay, the chart axes
 * it sets up and the text fields it reports. The fixture writes a plan into the profile and
 * weights into the diary, either through the shared AddDay helper or, in Weigh, as a bare diary
 * record. A WeightTracker is then made on the document, and Build fills a CChartCtrl. Series are
 * compared as "day:kg" strings from Points, with days counted from the plan's start date, twenty
 * days before today.
 */
#include "analysis/WeightTracker.h"
#include "ReportFixture.h"
#include "analysis/CChartCtrl.h"

namespace {

class WeightTrackerTest : public ReportFixture
{
protected:
    // Saves the plan to the profile that the tracker is made from.
    void Plan(double start, double target, double weeklyLoss, FileTime startDate)
    {
        ProfileRecord& p = m_doc->Profile();
        p.startWeight = start;
        p.targetWeight = target;
        p.weeklyLoss = weeklyLoss;
        p.startDate = startDate;
        m_doc->SaveProfile();
    }

    // A weight on a day of the open profile.
    void Weigh(FileTime date, double kg)
    {
        // A fresh diary table writes one day record holding only a date, the profile and a weight,
        // with no meals or exercises.
        CDiaryTable days(Store(), m_clock);
        ASSERT_NE(days.NewRecord(), 0u);
        days.Buffer().date = date;
        days.Buffer().profileId = m_doc->Profile().id;
        days.Buffer().weight = kg;
        ASSERT_TRUE(days.Save());
    }

    // Twenty days before today, so every plan starts in the past and today is day 20.
    const FileTime m_start = AddDays(kToday, -20);
};

} // namespace

TEST_F(WeightTrackerTest, WithoutARecordOnItsStartDateTheActualLineStartsAtTheFirstWeightAfterIt)
{
    Plan(90, 80, 1, m_start);
    // Day -2 is before the start date and day 3 has weight 0, so neither appears on the actual
    // line; that line starts at day 5.
    AddDay(AddDays(m_start, -2), 2000, 50, {}, 95); // before the plan: not on its line
    AddDay(AddDays(m_start, 3), 2000, 50, {}, 0);   // a day without a weight
    AddDay(AddDays(m_start, 5), 2000, 50, {}, 89);
    AddDay(AddDays(m_start, 8), 2000, 50, {}, 88.5);
    WeightTracker tracker(*m_doc);
    CChartCtrl chart;
    chart.Create(0, 0, 240, 176);
    tracker.Build(chart);
    // The plan drops 1 kg every 7 days from 90 to 80 kg, so ten weeks give points from day 0 to
    // day 70.
    EXPECT_EQ(Points(tracker.Planned()), (QStringList{"0:90", "7:89", "14:88", "21:87", "28:86", "35:85",
                                                      "42:84", "49:83", "56:82", "63:81", "70:80"}));
    EXPECT_EQ(Points(tracker.Actual()), (QStringList{"5:89", "8:88.5"}));
    // The estimate continues from the last actual point.
    EXPECT_EQ(Points(tracker.Estimated()).first(), QStringLiteral("8:88.5"));
    // The figures expected for a 240 by 176 chart: scrolling in steps of seven days up to day 77,
    // sixty days in view and three series.
    EXPECT_EQ(chart.ScrollMax(), 77);
    EXPECT_EQ(chart.ScrollStep(), 7);
    EXPECT_EQ(chart.VisibleDays(), 60);
    EXPECT_EQ(chart.SeriesCount(), 3);
}

TEST_F(WeightTrackerTest, WeightsFromTheStartDateOn)
{
    Plan(90, 80, 1, m_start);
    AddDay(m_start, 2000, 50, {}, 0.1); // 0.2 kg or less is no weight
    {
        // This block builds without Create, so only the series are checked: with no usable weight,
        // the plan's start weight gives the actual line its one point at day 0 and starts the
        // estimate.
        WeightTracker tracker(*m_doc);
        CChartCtrl chart;
        tracker.Build(chart);
        EXPECT_EQ(Points(tracker.Actual()), QStringList{QStringLiteral("0:90")});
        EXPECT_EQ(Points(tracker.Estimated()).first(), QStringLiteral("0:90"));
    }
    // A real weight ten days in.
    AddDay(AddDays(m_start, 10), 2000, 50, {}, 88.4);
    WeightTracker tracker(*m_doc);
    CChartCtrl chart;
    chart.Create(0, 0, 240, 176);
    tracker.Build(chart);
    EXPECT_EQ(Points(tracker.Actual()), (QStringList{"0:90", "10:88.4"}));
    // From day 10 at 88.4 kg, 58 more days at 1 kg a week.
    const QStringList estimated = Points(tracker.Estimated());
    EXPECT_EQ(estimated.first(), QStringLiteral("10:88.4"));
    // Nine points a week apart run from day 10 to day 66.
    EXPECT_EQ(estimated.size(), 9);
    EXPECT_TRUE(estimated.last().startsWith(QStringLiteral("66:"))) << estimated.last().toStdString();
    // The weight axis from 80 to 91 in steps of 2.
    EXPECT_EQ(chart.ValueToY(80, false), 176 - 40);
    EXPECT_EQ(chart.ValueToY(91, false), 176 - 40 - 112);
}

TEST_F(WeightTrackerTest, AGainPlanRises)
{
    // A negative weekly loss is a gain: 0.5 kg a week from 60 to 66 kg takes twelve weeks, hence
    // the last planned point at day 84.
    Plan(60, 66, -0.5, m_start);
    AddDay(m_start, 2000, 50, {}, 60);
    WeightTracker tracker(*m_doc);
    CChartCtrl chart;
    tracker.Build(chart);
    EXPECT_EQ(Points(tracker.Planned()).mid(0, 3), (QStringList{"0:60", "7:60.5", "14:61"}));
    EXPECT_EQ(Points(tracker.Planned()).last(), QStringLiteral("84:66"));
    // The estimate's second point follows the plan's rate, a week on at 60.5 kg.
    EXPECT_EQ(Points(tracker.Estimated()).mid(1, 1), QStringList{QStringLiteral("7:60.5")});
}

TEST_F(WeightTrackerTest, FieldsAndTheEstimatedEndDate)
{
    Plan(90, 80, 1, m_start);
    // 5 kg above the target at 1 kg a week gives an end date five weeks, or 35 days, from today.
    AddDay(kToday, 2000, 50, {}, 85);
    WeightTracker tracker(*m_doc);
    WeightTracker::Fields f = tracker.CurrentFields();
    EXPECT_EQ(f.currentWeight, QStringLiteral("85"));
    EXPECT_EQ(f.targetWeight, QStringLiteral("80"));
    EXPECT_EQ(f.unit, QStringLiteral("kg"));
    EXPECT_EQ(f.endDate, DateText(AddDays(kToday, 35), false));
    EXPECT_FALSE(f.targetReached);
    // Already at the target: reached today.
    AddDay(kToday, 2000, 50, {}, 80);
    // The same tracker reports the new weight, so CurrentFields reads the diary on each call.
    f = tracker.CurrentFields();
    EXPECT_TRUE(f.targetReached);
    // At the target, the end date is today.
    EXPECT_EQ(f.endDate, DateText(kToday, false));
}

TEST_F(WeightTrackerTest, AtOrBeyondTheTargetTheEndDateIsTheDayItWasFirstReached)
{
    const struct
    {
        const char* what;
        double start;
        double target;
        double weeklyLoss;
        std::vector<std::pair<int, double>> weights; // days before today, kg
        bool dayMonthYear;
        int reachedDaysAgo; // -1: not reached
    } cases[] = {
        {"the last weight below a lower target",
         90,
         80,
         1,
         {{12, 85}, {6, 79.5}, {2, 81}, {0, 79}},
         false,
         6},
        {"exactly at the target", 90, 80, 1, {{9, 84}, {4, 80}}, true, 4},
        {"above a higher target", 60, 66, -0.5, {{10, 63}, {3, 66.4}}, false, 3},
        {"the weight back above the target but the trend below it",
         90,
         80,
         1,
         {{15, 79}, {14, 78}, {13, 78}, {12, 78}, {1, 81}},
         false,
         15},
        {"on the way", 90, 80, 1, {{10, 86}, {1, 84}}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new profile per case keeps the weights of earlier cases out of this one.
        m_doc->NewProfile(); // each case on a diary of its own
        Plan(c.start, c.target, c.weeklyLoss, m_start);
        // The date-order flag is saved with the plan, and DateText below uses it for the expected
        // text.
        m_doc->Profile().Set(CProfileTable::kDayMonthYear, c.dayMonthYear);
        m_doc->SaveProfile();
        for (const auto& [daysAgo, kg] : c.weights)
            Weigh(AddDays(kToday, -daysAgo), kg);
        const WeightTracker::Fields f = WeightTracker(*m_doc).CurrentFields();
        EXPECT_EQ(f.targetReached, c.reachedDaysAgo >= 0);
        if (c.reachedDaysAgo >= 0) {
            // The end date is the first day the target was reached, even when later weights moved
            // away from it, as in the first and fourth cases.
            EXPECT_EQ(f.endDate, DateText(AddDays(kToday, -c.reachedDaysAgo), c.dayMonthYear));
            EXPECT_EQ(f.trendEndDate, QString()) << "no date to come";
        } else {
            // Any non-empty string compares greater than an empty one, so this only checks that
            // some estimate was given.
            EXPECT_GT(f.endDate, QString()) << "an estimate";
        }
    }
}

TEST_F(WeightTrackerTest, TheTrendOverTheChartFromTheStartDateAndItsEndDate)
{
    Plan(90, 80, 1, m_start);
    // Weights from before the start date: the trend starts with them.
    for (int d = -5; d <= 20; d += 5)
        AddDay(AddDays(m_start, d), 0, 0, {}, 90 - d * 0.1);
    // The weights fall 0.5 kg every five days, from 90.5 kg five days before the start to 88 kg
    // today.
    WeightTracker tracker(*m_doc);
    CChartCtrl chart;
    chart.Create(0, 0, 240, 176);
    tracker.Build(chart);
    EXPECT_EQ(chart.SeriesCount(), 3) << "the legend's series stay the plan's three";
    // The trend is drawn as one overlay, apart from the three series.
    EXPECT_EQ(chart.OverlayCount(), 1);
    const CChartSeries& trend = tracker.Trend();
    EXPECT_EQ(trend.Name(), QStringLiteral("Trend"));
    EXPECT_EQ(trend.PenStyle(), 1) << "dashed";
    ASSERT_EQ(trend.Count(), 21) << "every day from the start date to today";
    EXPECT_EQ(trend.X(0), 0);
    // The first trend point is the earlier weight of 90.5 moved a tenth of the way towards the
    // start day's 90, which gives 90.45.
    EXPECT_NEAR(trend.Y(0), 90.5 + 0.1 * (90 - 90.5), 1e-9);
    EXPECT_EQ(trend.X(20), 20);
    // Falling towards 80 kg: the trend's own end date; rising away from it: none.
    EXPECT_FALSE(tracker.CurrentFields().trendEndDate.isEmpty());
    // Fourteen days at 99 kg up to today push the trend up, away from the 80 kg target.
    AddDay(kToday, 0, 0, {}, 99);
    for (int d = 1; d < 14; ++d)
        AddDay(AddDays(kToday, -d), 0, 0, {}, 99);
    // The same tracker reflects the new weights, and a rising trend has no end date.
    EXPECT_EQ(tracker.CurrentFields().trendEndDate, QString());
}

TEST_F(WeightTrackerTest, TheValueAxisHoldsTheWholeTrend)
{
    Plan(90, 80, 1, m_start);
    // Weights well above the plan before its start: the trend comes down from 104 kg.
    for (int d = -30; d <= 20; d += 2)
        AddDay(AddDays(m_start, d), 0, 0, {}, d < 0 ? 104 : 76);
    // 104 kg every two days before the start and 76 kg after it, so the trend begins far above the
    // plan's range of 80 to 90 kg.
    WeightTracker tracker(*m_doc);
    CChartCtrl chart;
    chart.Create(0, 0, 240, 176);
    tracker.Build(chart);
    const CChartSeries& trend = tracker.Trend();
    ASSERT_GT(trend.Count(), 0);
    double low = trend.Y(0);
    double high = trend.Y(0);
    // Scans every trend point for its lowest and highest values.
    for (int i = 0; i < trend.Count(); ++i) {
        low = std::min(low, trend.Y(i));
        high = std::max(high, trend.Y(i));
    }
    ASSERT_GT(high, 91) << "the case needs a trend above the plan's range";
    // The axis range must hold the whole trend, not only the plan's range.
    EXPECT_LE(chart.LeftAxis().min, low);
    EXPECT_GE(chart.LeftAxis().max, high);
    // The axis's labels reach the top of its range.
    const CChartCtrl::Axis& a = chart.LeftAxis();
    // The highest label, the minimum plus whole steps and then one more step, must be at or above
    // the trend's top.
    EXPECT_GE(a.min + (a.max - a.min) / a.step * a.step + a.step, high);
}
