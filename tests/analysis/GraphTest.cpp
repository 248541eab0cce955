/*
 * Tests GraphBuilder against ReportFixture's document. Choose stores the indices of the two
 * plotted quantities in the profile and saves it. Each test adds diary days, builds a chart over a
 * period, and compares the series points as "x:y". x is the day's index from the period's start.
 * The tests also check the axis ranges and titles, reference lines, whether a right axis exists,
 * and how series styles are kept in the profile flags.
 */
#include "ReportFixture.h"
#include "analysis/CChartCtrl.h"
#include "analysis/GraphBuilder.h"

namespace {

class GraphTest : public ReportFixture
{
protected:
    // Index 0 names no quantity. Choose(x, 0) leaves the second series empty and the chart without
    // a right axis.
    void Choose(int first, int second)
    {
        m_doc->Profile().graphQuantity = {static_cast<qint16>(first), static_cast<qint16>(second)};
        m_doc->SaveProfile();
    }
};

} // namespace

TEST_F(GraphTest, TheWeightAxisFollowsTheWeightsAndTheTarget)
{
    m_doc->Profile().targetWeight = 70;
    Choose(1, 0);
    AddDay(AddDays(kToday, -3), 2000, 50, {}, 80);
    AddDay(AddDays(kToday, -2), 2000, 0, {}, 79);
    AddDay(AddDays(kToday, -1), 2000, 50, {}, 78.5);
    // A weight of 0 counts as no weight. That day adds no point, so three points remain for four
    // days.
    AddDay(kToday, 2000, 50, {}, 0); // no weight: a gap
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    graph.Build(chart, AddDays(kToday, -3), kToday);
    EXPECT_EQ(Points(graph.Series(0)), (QStringList{"0:80", "1:79", "2:78.5"}));
    EXPECT_EQ(chart.LeftAxis().title, QStringLiteral("Weight (kg)"));
    // The range 61 to 86 in steps of 3 covers both the target line at 70 and the weighings up to
    // 80.
    EXPECT_EQ(chart.LeftAxis().min, 61);
    EXPECT_EQ(chart.LeftAxis().max, 86);
    EXPECT_EQ(chart.LeftAxis().step, 3);
    EXPECT_TRUE(graph.Series(0).HasReference());
    EXPECT_EQ(graph.Series(0).Reference(), 70);
    EXPECT_FALSE(chart.HasRightAxis());

    // Protein 0 is a value.
    Choose(4, 0);
    GraphBuilder protein(*m_doc);
    CChartCtrl chart2;
    protein.Build(chart2, AddDays(kToday, -3), kToday);
    // For protein, 0 is kept as a point, unlike a missing weight.
    EXPECT_EQ(Points(protein.Series(0)), (QStringList{"0:50", "1:0", "2:50", "3:50"}));
}

TEST_F(GraphTest, DefaultPeriodAndScrollingToItsLastDay)
{
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    // A 22-day period from day -22 to day -1. The view shows 21 days from index 0, ending at index
    // 20.
    graph.Build(chart, AddDays(kToday, -22), AddDays(kToday, -1));
    EXPECT_EQ(chart.ScrollMax(), 22);
    EXPECT_EQ(chart.VisibleDays(), 21);
    EXPECT_EQ(chart.FirstVisibleDay() + chart.VisibleDays() - 1, 20);
    // After scrolling one line right, the first visible day is 2 and the view reaches index 21,
    // the last day.
    chart.Scroll(CChartCtrl::kLineRight, 0);
    EXPECT_EQ(chart.FirstVisibleDay(), 2);
    EXPECT_GE(chart.FirstVisibleDay() + chart.VisibleDays() - 1, 21);
    // "<None>" in both: no series named, no right axis.
    EXPECT_TRUE(graph.Series(0).Name().isEmpty());
    EXPECT_TRUE(graph.Series(1).Name().isEmpty());
    EXPECT_FALSE(chart.HasRightAxis());
}

TEST_F(GraphTest, StylesLiveInTheProfileFlags)
{
    // A new profile has both series as bars.
    EXPECT_EQ(GraphBuilder::StyleOf(4, 0), GraphBuilder::kBar);
    EXPECT_EQ(GraphBuilder::StyleOf(4, 1), GraphBuilder::kBar);
    // Starts from flags 4, which leave both series as bars. After the loop ends on kSmooth, only
    // bits 0x80 and 0x100 have been added for series 1, and series 0 stays kBar throughout.
    quint32 flags = 4;
    for (int style :
         {GraphBuilder::kLine, GraphBuilder::kSmooth, GraphBuilder::kBar, GraphBuilder::kSmooth}) {
        flags = GraphBuilder::WithStyle(flags, 1, style);
        EXPECT_EQ(GraphBuilder::StyleOf(flags, 1), style);
        EXPECT_EQ(GraphBuilder::StyleOf(flags, 0), GraphBuilder::kBar);
    }
    EXPECT_EQ(flags, 4u | 0x80u | 0x100u);
}

TEST_F(GraphTest, NamedParametersOnlyEachPlottingItsOwn)
{
    ProfileRecord& p = m_doc->Profile();
    p.paramNames[1] = QStringLiteral("Pulse");
    p.paramUnits[1] = QStringLiteral("b/min");
    p.paramNames[3] = QStringLiteral("Sleep");
    p.paramUnits[3] = QStringLiteral("Hrs");
    p.paramGoals[3] = 8;
    // Only named parameters are listed. Parameters 1 and 3 take indices 14 and 15, and the weight
    // trend stays last at 16.
    const auto list = GraphBuilder::Quantities(p);
    ASSERT_EQ(list.size(), 17u);
    EXPECT_EQ(list[14].text, QStringLiteral("Pulse (b/min)"));
    EXPECT_EQ(list[15].text, QStringLiteral("Sleep (Hrs)"));
    EXPECT_EQ(list[16].text, QStringLiteral("Weight trend (kg)"));
    Choose(14, 15);
    // Gives parameter 1 the value 62 and parameter 3 the value 7.5, as the expected points show.
    AddDay(AddDays(kToday, -1), 2000, 50, {1, 62, 3, 7.5});
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    graph.Build(chart, AddDays(kToday, -1), AddDays(kToday, -1));
    EXPECT_EQ(Points(graph.Series(0)), QStringList{QStringLiteral("0:62")});
    EXPECT_EQ(Points(graph.Series(1)), QStringList{QStringLiteral("0:7.5")});
    EXPECT_TRUE(chart.HasRightAxis());
    // The right axis takes the second series' title, and its reference line is the sleep goal of
    // 8.
    EXPECT_EQ(chart.RightAxis().title, QStringLiteral("Sleep (Hrs)"));
    EXPECT_EQ(graph.Series(1).Reference(), 8);
}

TEST_F(GraphTest, CompanionExercisesAreWhatIsPlotted)
{
    const FileTime day = AddDays(kToday, -1);
    AddDay(day, 2000, 50);
    m_doc->Profile().Set(CProfileTable::kCompanionExercises, true);
    Choose(3, 0); // expenditure
    DbHandle h;
    const QString exchange = QString::fromLatin1(CDiaryTable::kExchangeName);
    ASSERT_TRUE(Store().OpenDb(h, exchange, CDiaryTable::kExDateProp));
    // AddDay must already have made the day's exchange record, or this find fails.
    ASSERT_TRUE(Store().FindFirstEqual(h, PropVal::Time(CDiaryTable::kExDateProp, day)));
    Store().WriteProps(h, RecordStore::WriteTarget::Current,
                       {PropVal::R8(CDiaryTable::kExExpenditureProp, 350)});
    Store().CloseDb(h);
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    graph.Build(chart, day, day);
    // With companion exercises on, the expenditure comes from the exchange record, so the 350
    // written there is the point plotted.
    EXPECT_EQ(Points(graph.Series(0)), QStringList{QStringLiteral("0:350")});
}

TEST_F(GraphTest, TheWeightTrendGoesOnOverDaysWithoutAWeightInTheProfilesUnits)
{
    m_doc->Profile().targetWeight = 70;
    // Weighed before the period (days -4 to 0) so that the trend already has a value on the first
    // day.
    AddDay(AddDays(kToday, -5), 0, 0, {}, 80); // before the period: the trend starts here
    AddDay(AddDays(kToday, -3), 0, 0, {}, 90);
    AddDay(AddDays(kToday, -1), 2000, 50); // no weight
    const int trend = static_cast<int>(GraphBuilder::Quantities(m_doc->Profile()).size()) - 1;
    const struct
    {
        bool metric;
        const char* title;
        QStringList points;
    } cases[] = {
        {true, "Weight trend (kg)", {"0:80", "1:81", "2:81", "3:81", "4:81"}},
        {false, "Weight trend (lbs)", {"0:176.37", "1:178.57", "2:178.57", "3:178.57", "4:178.57"}},
    };
    for (const auto& c : cases) {
        m_doc->Profile().Set(CProfileTable::kMetric, c.metric);
        Choose(trend, 0);
        GraphBuilder graph(*m_doc);
        CChartCtrl chart;
        graph.Build(chart, AddDays(kToday, -4), kToday);
        QStringList points;
        for (int i = 0; i < graph.Series(0).Count(); ++i)
            points << QStringLiteral("%1:%2")
                          .arg(graph.Series(0).X(i))
                          .arg(graph.Series(0).Y(i), 0, 'f', 2)
                          .replace(QStringLiteral(".00"), QString());
        EXPECT_EQ(points, c.points) << c.title;
        EXPECT_EQ(chart.LeftAxis().title, QString::fromLatin1(c.title));
        EXPECT_NEAR(graph.Series(0).Reference(), c.metric ? 70 : 154.32, 0.01);
    }
}

TEST_F(GraphTest, WeightAndItsTrendShareOneScale)
{
    m_doc->Profile().targetWeight = 70;
    // An early weighing of 95 keeps the trend above the recent weights of about 79, so the two
    // series cover different values.
    AddDay(AddDays(kToday, -30), 0, 0, {}, 95); // the trend comes down from far above
    for (int d = 1; d <= 6; ++d)
        AddDay(AddDays(kToday, -d), 2000, 50, {}, 80 - d * 0.2);
    const int trend = static_cast<int>(GraphBuilder::Quantities(m_doc->Profile()).size()) - 1;
    // Both orders are tried, so the trend on the right axis and the trend on the left axis are
    // each checked.
    for (const auto& [first, second] : {std::pair{1, trend}, std::pair{trend, 1}}) {
        Choose(first, second);
        GraphBuilder graph(*m_doc);
        CChartCtrl chart;
        chart.Create(0, 0, 240, 180);
        graph.Build(chart, AddDays(kToday, -6), AddDays(kToday, -1));
        ASSERT_TRUE(chart.HasRightAxis());
        EXPECT_EQ(chart.LeftAxis().min, chart.RightAxis().min) << first;
        EXPECT_EQ(chart.LeftAxis().max, chart.RightAxis().max) << first;
        EXPECT_EQ(chart.LeftAxis().step, chart.RightAxis().step) << first;
        // One weight sits at one height whichever series draws it.
        EXPECT_EQ(chart.ValueToY(80, false), chart.ValueToY(80, true));
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < graph.Series(s).Count(); ++i) {
                // Every point of both series lies inside the shared range.
                EXPECT_GE(graph.Series(s).Y(i), chart.LeftAxis().min);
                EXPECT_LE(graph.Series(s).Y(i), chart.LeftAxis().max);
            }
    }
    // Other pairs keep an axis each.
    Choose(1, 2);
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    graph.Build(chart, AddDays(kToday, -6), AddDays(kToday, -1));
    EXPECT_NE(chart.LeftAxis().max, chart.RightAxis().max);
}

TEST_F(GraphTest, WithoutATargetTheWeightAxisFitsTheWeights)
{
    ASSERT_EQ(m_doc->Profile().targetWeight, 0) << "a new profile has no target";
    Choose(1, 0);
    for (int d = 1; d <= 6; ++d)
        AddDay(AddDays(kToday, -d), 2000, 50, {}, 94 - d * 0.3);
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    graph.Build(chart, AddDays(kToday, -6), AddDays(kToday, -1));
    EXPECT_FALSE(graph.Series(0).HasReference()) << "no line at 0";
    // The rule of the axis over 92.2 to 93.7 kg alone: 90 to 95.
    EXPECT_EQ(chart.LeftAxis().min, 90);
    EXPECT_EQ(chart.LeftAxis().max, 95);
    EXPECT_EQ(chart.LeftAxis().step, 1);
}

TEST_F(GraphTest, ToBeforeFromIsTheDayOfFrom)
{
    Choose(2, 0);
    AddDay(AddDays(kToday, -3), 1500, 50);
    AddDay(AddDays(kToday, -2), 1800, 50);
    GraphBuilder graph(*m_doc);
    CChartCtrl chart;
    // The end lies before the start, so the period becomes day -3 alone. Day -2's 1800 is left
    // out, and the scroll range matches the days of MakePeriod for the same arguments.
    graph.Build(chart, AddDays(kToday, -3), AddDays(kToday, -9));
    EXPECT_EQ(Points(graph.Series(0)), QStringList{QStringLiteral("0:1500")});
    EXPECT_EQ(chart.ScrollMax(),
              ReportCalculator::MakePeriod(AddDays(kToday, -3), AddDays(kToday, -9), kToday).days);
}
