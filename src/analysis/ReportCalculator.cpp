/*
 * Sums a period of the open profile's diary and turns it into the rows of the nutrient and
 * parameter reports. Rows calls Accumulate, which walks each day of the period through a
 * CDiaryTable of its own and adds each day's record into the Sums arrays, indexed by the Sum enum
 * below. Rows then either averages the day parameters or scales the amounts, derives energy
 * percentages and pairs each amount with its requirement. The static helpers shape the period and
 * the list columns and need no document.
 */
#include "ReportCalculator.h"

#include "diary/CFoodDBDoc.h"
#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "profile/NumberFormat.h"
#include "storage/CDiaryTable.h"

namespace {

// Indices into Sums::amounts, in the order Accumulate fills its values array; the two lists must
// stay in step.
enum Sum
{
    kIntake,
    kExpenditure,
    kProtein,
    kFat,
    kSaturates,
    kMono,
    kPoly,
    kCarbohydrate,
    kSugar,
    kAlcohol,
    kCholesterol,
    kFiber,
    kSodium,
};

QString Number(double v)
{
    return FormatFixed(v, 6, 1);
}

} // namespace

// Listed in the order of Type's values 0, 1 and 2, so a type's number picks its name.
QStringList ReportCalculator::TypeNames()
{
    return {tr("Nutrient values - daily average"), tr("Nutrient values - totals for period"),
            tr("User Defined Parameters - daily average")};
}

ReportCalculator::Period ReportCalculator::MakePeriod(FileTime from, FileTime to, FileTime today)
{
    Period p;
    p.from = from.Date();
    p.to = to.Date() < p.from ? p.from : to.Date();
    // Both ends count: from the 1st to the 3rd of a month DaysBetween gives 2, so days is 3.
    p.days = static_cast<int>(DaysBetween(p.to, p.from)) + 1;
    // Only a one-day period on today's date is todayOnly; Rows then scales the requirements by the
    // document's Fraction.
    p.todayOnly = p.days == 1 && p.from == today.Date();
    return p;
}

QStringList ReportCalculator::Columns(Type type)
{
    if (type == Type::ParameterAverage)
        return {tr("Parameter"), tr("Actual"), tr("Req'd")};
    return {tr("Nutrient"), tr("Actual"), tr("Req'd"), tr("Actual%"), tr("Req'd%")};
}

std::vector<int> ReportCalculator::ColumnWidths(Type type, int w)
{
    // The first column takes two fifths of w and every other column a quarter: for the three
    // parameter columns and w = 400 this gives 160, 100, 100.
    std::vector<int> widths{2 * w / 5};
    widths.resize(static_cast<size_t>(Columns(type).size()), w / 4);
    return widths;
}

ReportCalculator::Sums ReportCalculator::Accumulate(const Period& period)
{
    Sums s;
    const ProfileRecord& profile = m_doc.Profile();
    CDiaryTable days(m_doc.Diary().Store(), m_doc.TheClock());
    days.SetUseCompanionExercises(profile.Has(CProfileTable::kCompanionExercises));
    FileTime date = period.from;
    for (int i = 0; i < period.days; ++i, date = AddDays(date, 1)) {
        // A day without a record adds nothing but still counts in period.days, which Rows divides
        // by for the daily average.
        if (!days.FindDay(date, profile.id))
            continue;
        const DayRecord& d = days.Buffer();
        const NutrientValues& v = d.values;
        const double values[13] = {v[Nutrient::Energy],          d.exercise,
                                   v[Nutrient::Protein],         v[Nutrient::Fat],
                                   v[Nutrient::Saturates],       v[Nutrient::Monounsaturates],
                                   v[Nutrient::Polyunsaturates], v[Nutrient::Carbohydrate],
                                   v[Nutrient::Sugar],           v[Nutrient::Alcohol],
                                   v[Nutrient::Cholesterol],     v[Nutrient::Fiber],
                                   v[Nutrient::Sodium]};
        for (int k = 0; k < 13; ++k)
            s.amounts[k] += values[k];
        for (int k = 0; k < 4; ++k) {
            // A parameter of 0 or below is taken as not entered, so it neither adds to the sum nor
            // counts as a day.
            if (d.params[k] > 0) {
                s.params[k] += d.params[k];
                ++s.paramDays[k];
            }
        }
    }
    return s;
}

std::vector<ReportCalculator::Row> ReportCalculator::Rows(const Period& period, Type type)
{
    const ProfileRecord& profile = m_doc.Profile();
    Sums s = Accumulate(period);
    std::vector<Row> rows;
    if (type == Type::ParameterAverage) {
        for (int k = 0; k < 4; ++k) {
            if (profile.paramNames[k].isEmpty())
                continue;
            const double average = s.paramDays[k] > 0 ? s.params[k] / s.paramDays[k] : 0.0;
            rows.push_back(
                {profile.paramNames[k] + QStringLiteral(" (") + profile.paramUnits[k] + QLatin1Char(')'),
                 {FormatFixed(average, 5, 1), FormatFixed(profile.paramGoals[k], 5, 1)}});
        }
        return rows;
    }
    // Divides by every day of the period, not only the days with a record: 7000 kcal over a 7-day
    // period with 5 recorded days averages 1000.
    if (type == Type::DailyAverage)
        for (double& a : s.amounts)
            a *= 1.0 / period.days;
    std::array<double, kEnergyShareCount> pct{};
    // The percentages stay zero unless the intake, times 100 and truncated, is nonzero, that is at
    // least 0.01 kcal.
    if (static_cast<qint64>(s.amounts[kIntake] * 100) != 0)
        pct = EnergyPercentages(s.amounts[kProtein], s.amounts[kFat], s.amounts[kCarbohydrate],
                                s.amounts[kAlcohol], s.amounts[kSaturates], s.amounts[kMono],
                                s.amounts[kPoly], s.amounts[kSugar]);
    // Requirements are per day: totals multiply them by the days of the period, and a today-only
    // average uses the document's share of the day; a 3-day total with a 2000 kcal goal shows
    // 6000.
    const double f = type == Type::Totals ? period.days : (period.todayOnly ? m_doc.Fraction() : 1.0);
    const QString none = QStringLiteral("-");
    const auto share = [&](int sum, EnergyShare e) {
        const int i = static_cast<int>(e);
        return QStringList{Number(s.amounts[sum]), Number(profile.amountGoals[i] * f), Number(pct[i]),
                           Number(profile.shareGoals[i])};
    };
    const auto plain = [&](int sum, double goal) {
        return QStringList{Number(s.amounts[sum]), Number(goal * f), none, none};
    };
    rows.push_back({tr("Calories (kcal)"), plain(kIntake, m_doc.CalorieFigure())});
    rows.push_back({tr("Expenditure (kcal)"), {Number(s.amounts[kExpenditure]), none, none, none}});
    rows.push_back({tr("Protein (g)"), share(kProtein, EnergyShare::Protein)});
    rows.push_back({tr("Fat (g)"), share(kFat, EnergyShare::Fat)});
    rows.push_back({tr("    Saturates  (g)"), share(kSaturates, EnergyShare::Saturates)});
    rows.push_back({tr("    Monounsaturates (g)"), share(kMono, EnergyShare::Monounsaturates)});
    rows.push_back({tr("    Polyunsaturates (g)"), share(kPoly, EnergyShare::Polyunsaturates)});
    rows.push_back({tr("Carbohydrate (g)"), share(kCarbohydrate, EnergyShare::Carbohydrate)});
    rows.push_back({tr("Alcohol (g)"), share(kAlcohol, EnergyShare::Alcohol)});
    rows.push_back({tr("Sodium (mg)"), plain(kSodium, profile.sodiumGoal)});
    rows.push_back({tr("Cholesterol (mg)"), plain(kCholesterol, profile.cholesterolGoal)});
    rows.push_back({tr("Fiber (g)"), plain(kFiber, profile.fiberGoal)});
    return rows;
}
