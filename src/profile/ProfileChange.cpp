/*
 * Checks a set of optional profile edits against a copy of the record and writes the copy back
 * only when every one passes, so a refusal leaves the caller's profile as it was. Unit and
 * date-format switches land first, so typed figures are read in the units the profile ends with. A
 * target date is stored as the weekly loss it gives, and the calories method is settled last from
 * the explicit choice, a given figure, or the profile's current way.
 */
#include "ProfileChange.h"

#include "platform/DataExchange.h"
#include "profile/EnergyRules.h"
#include "storage/CProfileTable.h"

// True when no field is set; ApplyTo then returns true and writes the profile back unchanged.
bool ProfileChange::IsEmpty() const
{
    return !name && !male && !age && !height && !startDate && !startWeight && !targetWeight && !targetDate &&
           !weeklyLoss && !caloriesMethod && !userCalories && !metric && !dayMonthYear;
}

bool ProfileChange::ApplyTo(ProfileRecord* profile, const std::function<QString(Field)>& nameOf,
                            QString* error) const
{
    using ProfileRules::CaloriesMethod;
    ProfileRecord p = *profile;
    // The units first: the figures are read in those the profile will show.
    if (metric)
        p.Set(CProfileTable::kMetric, *metric);
    if (dayMonthYear)
        p.Set(CProfileTable::kDayMonthYear, *dayMonthYear);
    const bool inMetric = p.Has(CProfileTable::kMetric);
    // An unset text passes; a set one is parsed into the copy's field in the units chosen above,
    // and MeasureText::Parse writes the message when it refuses.
    const auto measure = [&](const std::optional<QString>& text, MeasureText::Kind kind,
                             MeasureText::Range range, Field field, double* stored) {
        return !text || MeasureText::Parse(*text, kind, inMetric, range, nameOf(field), stored, error);
    };

    if (name && !ProfileRules::CheckName(*name, nameOf(Field::Name), error))
        return false;
    if (name)
        p.name = *name;
    if (male)
        p.gender = *male ? 1 : 0;
    // Text DataExchange refuses, or a figure outside kMinAge to kMaxAge (0 to 32767), fails here,
    // so the narrowing to qint16 below always fits.
    if (age) {
        qint64 years = 0;
        QString refused;
        if (!DataExchange::ToInteger(*age, &years, &refused) || years < ProfileRules::kMinAge ||
            years > ProfileRules::kMaxAge) {
            *error = QStringLiteral("%1 must be a whole number of years from %2 to %3.")
                         .arg(nameOf(Field::Age))
                         .arg(ProfileRules::kMinAge)
                         .arg(ProfileRules::kMaxAge);
            return false;
        }
        p.age = static_cast<qint16>(years);
    }
    // The || chain stops at the first refusal, so the message names the first of height, start
    // weight, target weight and weekly loss that fails.
    if (!measure(height, MeasureText::Kind::Height, ProfileRules::kHeight, Field::Height, &p.height) ||
        !measure(startWeight, MeasureText::Kind::Weight, ProfileRules::kWeight, Field::StartWeight,
                 &p.startWeight) ||
        !measure(targetWeight, MeasureText::Kind::Weight, ProfileRules::kWeight, Field::TargetWeight,
                 &p.targetWeight) ||
        !measure(weeklyLoss, MeasureText::Kind::Weight, ProfileRules::kWeeklyLoss, Field::WeeklyLoss,
                 &p.weeklyLoss))
        return false;
    if (startDate)
        p.startDate = startDate->Date();
    if (targetDate) {
        // One plan: the target date gives the weekly loss.
        if (weeklyLoss) {
            *error = QStringLiteral("%1 and %2 both set the plan's pace: give one.")
                         .arg(nameOf(Field::TargetDate), nameOf(Field::WeeklyLoss));
            return false;
        }
        if (ProfileRules::TargetBeforeStart(p.startDate, *targetDate)) {
            *error = QStringLiteral("%1 %2 is before the start date of the diet, %3.")
                         .arg(nameOf(Field::TargetDate), targetDate->IsoDate(), p.startDate.IsoDate());
            return false;
        }
        // With nothing to lose or gain the date would give no pace and be lost without a word.
        if (p.startWeight == p.targetWeight) {
            *error = QStringLiteral("%1 needs a target weight other than the start weight.")
                         .arg(nameOf(Field::TargetDate));
            return false;
        }
        // The weights here are those after this change, so a new target weight and target date
        // together give the pace between them.
        p.weeklyLoss =
            WeeklyLossFromTargetDate(p.startWeight, p.targetWeight, p.startDate, targetDate->Date());
    }

    std::optional<double> calories;
    if (userCalories) {
        double kcal = 0;
        QString refused;
        // 0 would mean no figure of the user's own: the profile would go back to another way.
        if (!DataExchange::ToNumber(*userCalories, &kcal, &refused) ||
            kcal <= ProfileRules::kMinUserCalories || kcal > ProfileRules::kMaxUserCalories) {
            *error = QStringLiteral("%1 must be a number of kcal above %2 and at most %3.")
                         .arg(nameOf(Field::UserCalories))
                         .arg(ProfileRules::kMinUserCalories)
                         .arg(ProfileRules::kMaxUserCalories);
            return false;
        }
        calories = kcal;
    }
    // Example: only userCalories "1800" gives User and stores 1800; method Intake together with a
    // figure is refused just below.
    const CaloriesMethod method = caloriesMethod ? *caloriesMethod
                                  : calories     ? CaloriesMethod::User
                                                 : ProfileRules::CaloriesMethodOf(p);
    if (calories && method != CaloriesMethod::User) {
        *error = QStringLiteral("%1 is the figure of the way \"user\" of %2.")
                     .arg(nameOf(Field::UserCalories), nameOf(Field::CaloriesMethod));
        return false;
    }
    // A User choice with no figure would not hold: CaloriesMethodOf reads User only from a stored
    // figure above 0.
    if (method == CaloriesMethod::User && !calories && p.userCalories <= 0) {
        *error = QStringLiteral("%1 user needs %2, the required calories per day.")
                     .arg(nameOf(Field::CaloriesMethod), nameOf(Field::UserCalories));
        return false;
    }
    // Only an explicit method or figure rewrites the calorie settings; otherwise the intake flag
    // and the stored figure stay as they were.
    if (caloriesMethod || calories)
        ProfileRules::SetCaloriesMethod(p, method, calories);
    *profile = p;
    return true;
}
