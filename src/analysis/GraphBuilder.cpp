/*
 * Turns the open profile's diary into chart input: a list of plottable quantities, per-series
 * styles packed into the profile's flags, and the filling of a CChartCtrl with two series over a
 * period. Build normalises the period and picks each series' quantity from the list. It plots the
 * weight trend from WeightTrend and every other quantity from each diary day found, then sets each
 * axis around the values and the goal. The two series and the trend are members handed to the
 * chart by pointer, so the builder must outlive the chart's drawing. BuildWeightChart runs Build
 * with weight and trend, then moves the trend into an overlay and writes the days as dates.
 */
#include "GraphBuilder.h"

#include "analysis/CChartCtrl.h"
#include "analysis/ReportCalculator.h"
#include "analysis/WeightTrend.h"
#include "diary/CFoodDBDoc.h"
#include "profile/DateRules.h"
#include "storage/CDiaryTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The day's figures of entries 2 to 13 of the list, in list order.
struct Figure
{
    // The label in the quantity list, taken as Latin-1 and not translated.
    const char* text;
    // Otherwise the index into the day's nutrient amounts.
    int nutrient; // -1: the expenditure
};
// Indexed by kind - 2: kind 2 is calories, 3 expenditure, on to 13 for fiber, twelve entries in
// all.
constexpr Figure kFigures[] = {
    {"Calories (kcal)", static_cast<int>(Nutrient::Energy)},
    {"Expenditure (kcal)", -1},
    {"Protein (g)", static_cast<int>(Nutrient::Protein)},
    {"Fat (g)", static_cast<int>(Nutrient::Fat)},
    {"Saturates (g)", static_cast<int>(Nutrient::Saturates)},
    {"Monounsaturates (g)", static_cast<int>(Nutrient::Monounsaturates)},
    {"Polyunsaturates (g)", static_cast<int>(Nutrient::Polyunsaturates)},
    {"Carbohydrate (g)", static_cast<int>(Nutrient::Carbohydrate)},
    {"Alcohol (g)", static_cast<int>(Nutrient::Alcohol)},
    {"Sodium (mg)", static_cast<int>(Nutrient::Sodium)},
    {"Cholesterol (mg)", static_cast<int>(Nutrient::Cholesterol)},
    {"Fiber (g)", static_cast<int>(Nutrient::Fiber)},
};
// True for the measured weight (kind 1) and its trend; Build gives one scale to two series when
// both pass this.
bool IsWeight(const GraphBuilder::Quantity& q)
{
    return q.kind == 1 || q.kind == GraphBuilder::kTrend;
}

// One bit pair per series, indexed 0 or 1; without the line bit the series is a bar, whatever its
// smooth bit.
constexpr quint32 kLineBit[2] = {CProfileTable::kSeries1Line, CProfileTable::kSeries2Line};
constexpr quint32 kSmoothBit[2] = {CProfileTable::kSeries1Smooth, CProfileTable::kSeries2Smooth};

} // namespace

// A stored quantity choice is an index into this list, so its order is fixed. Day parameters
// appear only when named, and the trend comes last so BuildWeightChart finds it at size() - 1.
// With two named parameters the list holds 1 + 1 + 12 + 2 + 1 = 17 entries and the trend sits at
// 16.
std::vector<GraphBuilder::Quantity> GraphBuilder::Quantities(const ProfileRecord& profile)
{
    std::vector<Quantity> list;
    list.push_back({tr("<None>"), 0, 0});
    list.push_back({profile.Has(CProfileTable::kMetric) ? tr("Weight (kg)") : tr("Weight (lbs)"), 1, 0});
    for (size_t i = 0; i < std::size(kFigures); ++i)
        list.push_back({QString::fromLatin1(kFigures[i].text), static_cast<int>(2 + i), 0});
    for (int k = 0; k < ProfileRecord::kParams; ++k)
        if (!profile.paramNames[k].isEmpty())
            list.push_back(
                {profile.paramNames[k] + QStringLiteral(" (") + profile.paramUnits[k] + QLatin1Char(')'), 14,
                 k});
    // After the list's own entries, so the stored choices keep their meaning.
    list.push_back({profile.Has(CProfileTable::kMetric) ? tr("Weight trend (kg)") : tr("Weight trend (lbs)"),
                    kTrend, 0});
    return list;
}

QStringList GraphBuilder::StyleNames()
{
    // The index of each name is its Style value: 0 line, 1 smooth, 2 bar.
    return {tr("Line"), tr("Smooth"), QStringLiteral("Bar")};
}

int GraphBuilder::StyleOf(quint32 flags, int series)
{
    if (!(flags & kLineBit[series]))
        return kBar;
    return (flags & kSmoothBit[series]) ? kSmooth : kLine;
}

quint32 GraphBuilder::WithStyle(quint32 flags, int series, int style)
{
    // Both bits are cleared first, so kBar, or any style other than kLine and kSmooth, leaves
    // neither set and StyleOf reads it back as a bar.
    flags &= ~(kLineBit[series] | kSmoothBit[series]);
    if (style == kLine)
        flags |= kLineBit[series];
    else if (style == kSmooth)
        flags |= kLineBit[series] | kSmoothBit[series];
    return flags;
}

// Build skips kinds 0 and kTrend before calling this, as the default branch indexes kFigures by
// kind - 2.
double GraphBuilder::Value(const Quantity& q, const DayRecord& day) const
{
    switch (q.kind) {
    case 1:
        return m_doc.Profiles().WeightForDisplay(day.weight);
    case 14:
        return day.params[q.param];
    default: {
        const Figure& f = kFigures[q.kind - 2];
        return f.nutrient < 0 ? day.exercise : day.values.amounts[f.nutrient];
    }
    }
}

// Callers pass only chosen quantities of kind 1 to kTrend; kind 0 would reach the kFigures lookup
// below with index -2.
std::optional<double> GraphBuilder::Goal(const Quantity& q) const
{
    const ProfileRecord& p = m_doc.Profile();
    switch (q.kind) {
    case 1:
    case kTrend:
        if (p.targetWeight <= 0)
            return std::nullopt;
        return m_doc.Profiles().TargetWeightForDisplay();
    case 2:
        return m_doc.CalorieFigure();
    case 3:
        return 0;
    case 14:
        return p.paramGoals[q.param];
    default:
        break;
    }
    // Only kinds 4 to 13 get here; the nutrient and energy-share enumerations differ, so each
    // macronutrient maps to its share's goal explicitly.
    switch (static_cast<Nutrient>(kFigures[q.kind - 2].nutrient)) {
    case Nutrient::Protein:
        return p.amountGoals[static_cast<int>(EnergyShare::Protein)];
    case Nutrient::Fat:
        return p.amountGoals[static_cast<int>(EnergyShare::Fat)];
    case Nutrient::Saturates:
        return p.amountGoals[static_cast<int>(EnergyShare::Saturates)];
    case Nutrient::Monounsaturates:
        return p.amountGoals[static_cast<int>(EnergyShare::Monounsaturates)];
    case Nutrient::Polyunsaturates:
        return p.amountGoals[static_cast<int>(EnergyShare::Polyunsaturates)];
    case Nutrient::Carbohydrate:
        return p.amountGoals[static_cast<int>(EnergyShare::Carbohydrate)];
    case Nutrient::Alcohol:
        return p.amountGoals[static_cast<int>(EnergyShare::Alcohol)];
    case Nutrient::Sodium:
        return p.sodiumGoal;
    case Nutrient::Cholesterol:
        return p.cholesterolGoal;
    case Nutrient::Fiber:
        return p.fiberGoal;
    default:
        return 0;
    }
}

void GraphBuilder::Build(CChartCtrl& chart, FileTime from, FileTime to)
{
    const ProfileRecord& profile = m_doc.Profile();
    Build(chart, from, to, {profile.graphQuantity[0], profile.graphQuantity[1]},
          {StyleOf(profile.flags, 0), StyleOf(profile.flags, 1)});
}

void GraphBuilder::Build(CChartCtrl& chart, FileTime from, FileTime to, std::array<int, 2> quantities,
                         std::array<int, 2> styles)
{
    const ProfileRecord& profile = m_doc.Profile();
    const std::vector<Quantity> list = Quantities(profile);
    // The normalised from, to and day count replace the arguments; every loop below runs over
    // period.days.
    const ReportCalculator::Period period = ReportCalculator::MakePeriod(from, to, m_doc.TheClock().Today());
    from = period.from;
    to = period.to;
    const int n = period.days;

    const IDrawSurface::Color colours[2] = {{0, 0, 143}, {255, 255, 255}};
    Quantity chosen[2];
    double max[2] = {0, 0};
    // Max starts at 0 and min at a large number, so until a point or goal is seen min exceeds max,
    // which the axis step below reads as no range.
    double min[2] = {9182737, 9182737};
    for (int s = 0; s < 2; ++s) {
        const int index = quantities[static_cast<size_t>(s)];
        // An index of 0, negative or past the list's end gives "<None>".
        chosen[s] =
            index > 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : list[0];
        m_series[s].SetSeries(chosen[s].kind == 0 ? QString() : chosen[s].text, 0, 1, colours[s], true,
                              styles[static_cast<size_t>(s)]);
    }
    // Adds the point and widens the range; max is kept one unit above the highest value.
    const auto plot = [&](int s, int day, double v) {
        m_series[s].AddPoint(day, v);
        if (v + 1 > max[s])
            max[s] = v + 1;
        if (v + 1 < min[s])
            min[s] = v;
    };
    // The trend goes on over days without a record.
    if (chosen[0].kind == kTrend || chosen[1].kind == kTrend) {
        // The trend is computed up to the period's end and cut to the period; each point's day
        // goes to the chart as its x, as i does in the diary loop.
        const auto points = WeightTrend::InPeriod(
            WeightTrend(m_doc.Diary().Store(), m_doc.TheClock()).Compute(profile.id, to), from, n);
        for (int s = 0; s < 2; ++s)
            if (chosen[s].kind == kTrend)
                for (const auto& [day, kg] : points)
                    plot(s, day, m_doc.Profiles().WeightForDisplay(kg));
    }
    CDiaryTable days(m_doc.Diary().Store(), m_doc.TheClock());
    days.SetUseCompanionExercises(profile.Has(CProfileTable::kCompanionExercises));
    FileTime date = from;
    // A point's x is the day's offset i, so days without a record leave a gap rather than shifting
    // later days left.
    for (int i = 0; i < n; ++i, date = AddDays(date, 1)) {
        if (!days.FindDay(date, profile.id))
            continue;
        for (int s = 0; s < 2; ++s) {
            if (chosen[s].kind == 0 || chosen[s].kind == kTrend)
                continue;
            const double v = Value(chosen[s], days.Buffer());
            // An empty weight or day parameter is no value; other figures are plotted at 0 too.
            if ((chosen[s].kind == 1 || chosen[s].kind == 14) && v <= 0.02)
                continue;
            plot(s, i, v);
        }
    }

    // The day axis spans the period's days with 21 in view from day 0; the owner's scroll bar
    // moves through the rest.
    chart.SetDayAxis(tr("Days"), 0, n, 2, 0, 21);
    for (int s = 0; s < 2; ++s) {
        if (chosen[s].kind == 0)
            continue;
        // The goal widens the range so its reference line stays within the axis.
        if (const std::optional<double> goal = Goal(chosen[s])) {
            m_series[s].SetReference(*goal);
            min[s] = std::min(min[s], *goal);
            max[s] = std::max(max[s], *goal);
        }
    }
    // The weight and its trend are one quantity: one scale holds both.
    if (IsWeight(chosen[0]) && IsWeight(chosen[1])) {
        min[0] = min[1] = std::min(min[0], min[1]);
        max[0] = max[1] = std::max(max[0], max[1]);
    }
    for (int s = 0; s < 2; ++s) {
        int lower = 0;
        int upper = 0;
        int step = 1;
        QString title;
        // A series with neither values nor a goal has the range of none.
        if (chosen[s].kind != 0 && min[s] <= max[s]) {
            // For values 60 to 80, min is 60 and max 81: lower = int(60 - 0.75 * 21) = 44, upper =
            // int(81 + 0.25 * 37) = 90, step = ceil(46 * 0.1) = 5. Lower never goes below 0, and a
            // zero span gives step 1.
            lower = std::max(0, static_cast<int>(min[s] - 0.75 * (max[s] - min[s])));
            upper = static_cast<int>(max[s] + 0.25 * (max[s] - lower));
            step = static_cast<int>(std::ceil((upper - lower) * 0.1));
            if (step == 0)
                step = 1;
        }
        // The title is set even when the range stays empty, so a chosen quantity without data
        // still names its axis.
        if (chosen[s].kind != 0)
            title = chosen[s].text;
        if (s == 0)
            chart.SetLeftAxis(title, lower, upper, step);
        else
            chart.SetRightAxis(title, lower, upper, step);
    }
    // The chart keeps these pointers for drawing, so this builder must stay alive until the chart
    // is drawn.
    chart.AddSeries(&m_series[0]);
    chart.AddSeries(&m_series[1]);
}

void GraphBuilder::BuildWeightChart(CChartCtrl& chart, FileTime from, FileTime to)
{
    // Build is given the weight (index 1) and the trend, so both get one scale.
    const int trendIndex = static_cast<int>(Quantities(m_doc.Profile()).size()) - 1;
    Build(chart, from, to, {1, trendIndex}, {kLine, kLine});
    // The trend is drawn over the weights against their axis, dashed, and named at the top.
    m_trend.SetSeries(tr("Trend"), 1, 2, {0, 110, 0}, false, CChartSeries::kLine);
    // The trend's points are copied into the overlay series and series 1 is then reset with no
    // name, so the trend is drawn once, as the overlay.
    for (int i = 0; i < m_series[1].Count(); ++i)
        m_trend.AddPoint(m_series[1].X(i), m_series[1].Y(i));
    m_series[1].SetSeries(QString(), 0, 1, {255, 255, 255}, false, CChartSeries::kLine);
    // An empty title removes the right axis, as a chart with overlays needs its top right for the
    // overlay's name.
    chart.SetRightAxis(QString(), 0, 0, 1);
    chart.AddOverlay(&m_trend);
    const ReportCalculator::Period period = ReportCalculator::MakePeriod(from, to, m_doc.TheClock().Today());
    // This replaces Build's 21-day window: days 0 to days - 1 all in view, step 1, labelled as
    // dates from the period's start.
    chart.SetDayAxis(tr("Date"), 0, period.days - 1, 1, 0, period.days);
    chart.SetDayDates(period.from, m_doc.Profile().Has(CProfileTable::kDayMonthYear));
}
