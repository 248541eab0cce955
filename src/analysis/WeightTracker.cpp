/*
 * Draws the weight plan chart and works out the dates on which the plan and the trend reach the
 * target weight. Build fills the planned, actual and estimated series from the profile's start
 * weight, target weight and weekly loss, calls BuildTrend for the trend overlay, then sizes the
 * axes around all four series before adding them to the chart. TrendDays computes the per-day
 * weights and trend through WeightTrend and keeps the result until the store changes, the profile
 * changes or the day turns; BuildTrend, TargetReachedOn and CurrentFields all read it.
 */
#include "WeightTracker.h"

#include "analysis/CChartCtrl.h"
#include "analysis/WeightTrend.h"
#include "diary/CFoodDBDoc.h"
#include "profile/DateRules.h"
#include "profile/NumberFormat.h"
#include "profile/Units.h"
#include "storage/CDiaryTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Puts `days` on the profile's first day record dated on or after `from`; false when none is.
bool FirstDayFrom(CDiaryTable& days, FileTime from, quint32 profileId)
{
    // Walks forward from the store's first day record: first past the records of other profiles,
    // then past the days before from.
    bool more = days.First() != 0 && days.Load();
    if (more && days.Buffer().profileId != profileId)
        more = days.NextDayOfProfile(profileId);
    while (more && days.Buffer().date.Date() < from)
        more = days.NextDayOfProfile(profileId);
    return more;
}

} // namespace

bool WeightTracker::HasPlan() const
{
    const ProfileRecord& p = m_doc.Profile();
    // Both must be nonzero because Build and CurrentFields divide by the weekly loss and draw a
    // plan from the start weight to the target.
    return p.weeklyLoss != 0 && p.targetWeight - p.startWeight != 0;
}

void WeightTracker::Build(CChartCtrl& chart)
{
    CProfileTable& profiles = m_doc.Profiles();
    const ProfileRecord& profile = m_doc.Profile();
    const double S = profiles.StartWeightForDisplay();
    const double T = profiles.TargetWeightForDisplay();
    const double L = profiles.WeeklyLossForDisplay();
    const bool plan = HasPlan();
    m_planned.SetSeries(tr("Planned"), 0, 2, {255, 255, 175}, false, CChartSeries::kLine);
    m_actual.SetSeries(tr("Actual"), 0, 2, {0, 0, 0}, false, CChartSeries::kLine);
    m_estimated.SetSeries(tr("Estimated"), 0, 1, {175, 0, 0}, false, CChartSeries::kLine);

    // The plan.
    int d = 0;
    if (plan) {
        // The days the plan takes: losing from 90 to 80 at 0.5 a week gives 10 / 0.5 * 7 = 140,
        // with a point each week from day 0 to day 133 and the target at day 140.
        d = static_cast<int>(std::fabs(T - S) / std::fabs(L) * 7);
        for (int k = 0; k < d; k += 7)
            m_planned.AddPoint(k, S - (k / 7.0) * L);
        m_planned.AddPoint(d, T);
    }

    // The weights entered from the start date on: from the start weight when that day has a
    // record, otherwise from the first weight after it.
    int trackedMax = 0;
    int trackedMin = 9182737;
    bool anyWeight = false;
    if (plan) {
        CDiaryTable days(m_doc.Diary().Store(), m_doc.TheClock());
        // A record on the start date is plotted at the start weight on day 0; the loop below then
        // also adds that day's own entered weight, if it has one.
        bool more = days.FindDay(profile.startDate, profile.id);
        if (more)
            m_actual.AddPoint(0, S);
        else
            more = FirstDayFrom(days, profile.startDate.Date(), profile.id);
        for (; more; more = days.NextDayOfProfile(profile.id)) {
            const DayRecord& r = days.Buffer();
            // Weights of 0.2 or less are treated as not entered.
            if (r.weight <= 0.2)
                continue;
            const double w = profiles.WeightForDisplay(r.weight);
            // x is the number of days since the start date; a false from AddPoint ends the series.
            if (!m_actual.AddPoint(static_cast<double>(DaysBetween(r.date, profile.startDate)), w))
                break;
            anyWeight = true;
            // The axis range is kept in whole display units around the weights seen.
            const int iv = static_cast<int>(w);
            if (iv + 1 > trackedMax)
                trackedMax = iv + 1;
            if (iv + 1 < trackedMin)
                trackedMin = iv;
        }
    }

    // The continuation at the planned rate from the latest weight.
    int o = 0;
    if (plan) {
        double s = S;
        if (anyWeight) {
            // The estimate starts from the last actual point, or from the start weight on day 0
            // when no weight was entered.
            o = static_cast<int>(m_actual.X(m_actual.Count() - 1));
            s = m_actual.Y(m_actual.Count() - 1);
        }
        // With the last weight 85 on day 30, a target of 80 and 0.5 a week, e is 70 and the points
        // fall on days 30, 37, ... 100.
        const int e = static_cast<int>(std::fabs(T - s) / std::fabs(L) * 7);
        for (int k = o; k <= o + e; k += 7)
            if (!m_estimated.AddPoint(k, s - ((k - o) / 7.0) * L))
                break;
    }

    // The axes, wide enough for the trend drawn over the plan.
    BuildTrend();
    int lastDay = std::max(d, o);
    const int a = static_cast<int>(std::min(S, T));
    const int b = static_cast<int>(std::max(S, T));
    int top = std::max(trackedMax, b + 1);
    int bottom = std::min(trackedMin, a);
    for (int i = 0; i < m_trend.Count(); ++i) {
        lastDay = std::max(lastDay, static_cast<int>(std::ceil(m_trend.X(i))));
        top = std::max(top, static_cast<int>(std::ceil(m_trend.Y(i))));
        bottom = std::min(bottom, static_cast<int>(std::floor(m_trend.Y(i))));
    }
    chart.SetDayAxis(tr("Days"), 0, lastDay + 7, 7, 0, 60);
    // About six intervals on the weight axis: a range from 78 to 91 gives a step of ceil(13 / 6) =
    // 3.
    const int step = static_cast<int>(std::ceil((top - bottom) / 6.0));
    chart.SetLeftAxis(profile.Has(CProfileTable::kMetric) ? tr("Weight (kg)") : tr("Weight (lbs)"), bottom,
                      top, step);
    chart.AddSeries(&m_planned);
    chart.AddSeries(&m_actual);
    chart.AddSeries(&m_estimated);
    chart.AddOverlay(&m_trend);
}

void WeightTracker::BuildTrend()
{
    const ProfileRecord& profile = m_doc.Profile();
    m_trend.SetSeries(tr("Trend"), 1, 2, {0, 110, 0}, false, CChartSeries::kLine);
    const std::vector<WeightTrend::Day>& days = TrendDays();
    // From the start date to today, as many days as the series holds: every k-th day and the last.
    const FileTime start = profile.startDate.Date();
    const auto first =
        std::find_if(days.begin(), days.end(), [&](const WeightTrend::Day& d) { return d.date >= start; });
    // Nothing is drawn when no trend day falls on or after the start date; this also keeps count -
    // 1 below from wrapping.
    const auto count = static_cast<size_t>(days.end() - first);
    if (count == 0)
        return;
    // every is count divided by kMaxPoints - 1, rounded up, so the sampled days plus the last one
    // fit in the series.
    const size_t every = (count + CChartSeries::kMaxPoints - 2) / (CChartSeries::kMaxPoints - 1);
    for (size_t i = 0; i < count; i += every)
        m_trend.AddPoint(static_cast<double>(DaysBetween(first[i].date, start)),
                         m_doc.Profiles().WeightForDisplay(first[i].trend));
    // Adds the last day when the stride skipped it: with 11 days and every = 3 the loop takes
    // indices 0, 3, 6 and 9, and index 10 is added here.
    if ((count - 1) % every != 0)
        m_trend.AddPoint(static_cast<double>(DaysBetween(days.back().date, start)),
                         m_doc.Profiles().WeightForDisplay(days.back().trend));
}

const std::vector<WeightTrend::Day>& WeightTracker::TrendDays()
{
    RecordStore& store = m_doc.Diary().Store();
    const quint32 profileId = m_doc.Profile().id;
    const FileTime today = m_doc.TheClock().Today();
    const qint64 changes = store.ChangeCount();
    // Recomputed only when the store has changed, another profile is open or the date has moved
    // on; the returned reference is to the cached member, so its contents change when a later call
    // recomputes.
    if (changes != m_trendChangeCount || profileId != m_trendProfileId || today != m_trendToday) {
        m_trendDays = WeightTrend(store, m_doc.TheClock()).Compute(profileId, today);
        m_trendChangeCount = changes;
        m_trendProfileId = profileId;
        m_trendToday = today;
    }
    return m_trendDays;
}

std::optional<FileTime> WeightTracker::TargetReachedOn(FileTime today)
{
    const ProfileRecord& profile = m_doc.Profile();
    const double target = profile.targetWeight;
    if (target <= 0 || target == profile.startWeight)
        return std::nullopt; // no target, or no way to it
    // At or past the target in the plan's direction; a hair of rounding counts as at it.
    const bool losing = target < profile.startWeight;
    const auto reached = [&](double kg) { return losing ? kg <= target + 1e-9 : kg >= target - 1e-9; };
    const std::vector<WeightTrend::Day>& days = TrendDays();
    const auto last = std::find_if(days.rbegin(), days.rend(), [](const WeightTrend::Day& d) {
        return d.weight > WeightTrend::kNoWeightKg;
    });
    const WeightTrend::Day* now = WeightTrend::On(days, today);
    // Reaching the target needs either the last entered weight or today's trend at the target;
    // otherwise a past crossing that has since been undone gives no date.
    if (!(last != days.rend() && reached(last->weight)) && !(now && reached(now->trend)))
        return std::nullopt;
    // The first day a weight or the trend got there, since the plan's start when it did so since.
    const auto first = [&](FileTime from) -> std::optional<FileTime> {
        for (const WeightTrend::Day& d : days)
            if (d.date >= from &&
                ((d.weight > WeightTrend::kNoWeightKg && reached(d.weight)) || reached(d.trend)))
                return d.date;
        return std::nullopt;
    };
    // The earliest crossing since the start date wins, then the earliest at any date, and today
    // when neither is found.
    if (const std::optional<FileTime> since = first(profile.startDate.Date()))
        return since;
    if (const std::optional<FileTime> ever = first(FileTime()))
        return ever;
    return today.Date();
}

WeightTracker::Fields WeightTracker::CurrentFields()
{
    CProfileTable& profiles = m_doc.Profiles();
    const ProfileRecord& profile = m_doc.Profile();
    const bool dmy = profile.Has(CProfileTable::kDayMonthYear);
    const FileTime today = m_doc.TheClock().Today();
    const double currentKg = m_doc.WeightOnDay(today);
    Fields f;
    f.unit = Units::WeightUnit(profile.Has(CProfileTable::kMetric));
    f.currentWeight = FormatGeneral(profiles.WeightForDisplay(currentKg));
    f.targetWeight = FormatGeneral(profiles.TargetWeightForDisplay());
    // Once there, the day it was reached rather than a day to come.
    if (const std::optional<FileTime> reached = TargetReachedOn(today)) {
        f.targetReached = true;
        f.endDate = DateText(*reached, dmy);
        return f;
    }
    FileTime end = today;
    // Without a plan the planned end date is today; with one it is the days left at the weekly
    // rate: 85 to a target of 80 at 0.5 a week is 70 days from today.
    if (HasPlan())
        end = AddDaysWithinCalendar(today,
                                    std::fabs((profile.targetWeight - currentKg) / profile.weeklyLoss * 7));
    f.endDate = DateText(end, dmy);
    // The trend's own end date is shown only when WeightTrend::EndDate returns one.
    const std::optional<FileTime> trendEnd = WeightTrend::EndDate(TrendDays(), today, profile.targetWeight);
    if (trendEnd)
        f.trendEndDate = DateText(*trendEnd, dmy);
    return f;
}
