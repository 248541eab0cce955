/*
 * Words a profile's diet plan for display: it reads the table's buffer record, formats both dates
 * in the profile's date order and the weights from the table's display figures with the unit name
 * shown, and picks gain or loss wording from the sign of the weekly loss.
 */
#include "PlanSummary.h"

#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "profile/NumberFormat.h"
#include "profile/Units.h"
#include "storage/CProfileTable.h"

#include <cmath>

PlanSummary PlanSummary::Of(const CProfileTable& profiles)
{
    const ProfileRecord& p = profiles.Buffer();
    const bool dayMonth = p.Has(CProfileTable::kDayMonthYear);
    const QString unit = QLatin1Char(' ') + Units::WeightUnit(p.Has(CProfileTable::kMetric));
    // Only a negative weekly loss is a gain; zero is worded as a loss.
    const bool gain = p.weeklyLoss < 0;
    PlanSummary s;
    s.startDate = DateText(p.startDate, dayMonth);
    s.targetDate = DateText(
        TargetDateFromWeeklyLoss(p.startDate, p.startWeight, p.targetWeight, p.weeklyLoss), dayMonth);
    s.startWeight = FormatFixed(profiles.StartWeightForDisplay(), 3, 0) + unit;
    s.targetWeight = FormatFixed(profiles.TargetWeightForDisplay(), 3, 0) + unit;
    s.changeLabel = gain ? tr("Weekly weight gain:") : tr("Weekly weight loss:");
    s.change = FormatFixed(std::fabs(profiles.WeeklyLossForDisplay()), 2, 1) + unit;
    // The daily deficit follows from the weekly loss and is shown unsigned; the gain flag alone
    // picks "more" or "fewer".
    s.sentence = tr("To accomplish your diet goal, you will need to eat ") +
                 FormatFixed(std::fabs(DailyDeficit(p.weeklyLoss)), 3, 0) +
                 (gain ? tr(" more calories per day than your body burns.")
                       : tr(" fewer calories per day than your body burns."));
    return s;
}
