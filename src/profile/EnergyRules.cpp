/*
 * Energy formulas for the profile. They cover Harris-Benedict needs scaled by the activity factor,
 * each macronutrient's share of energy from fixed kJ-per-gram factors, and the weight for a BMI.
 * They also convert between a weekly weight change, a target date and a daily kcal deficit through
 * kKcalPerKgBodyWeight.
 */
#include "EnergyRules.h"

#include "profile/DateRules.h"
#include "storage/CProfileTable.h"

#include <cmath>

double HarrisBenedict(double heightCm, double weightKg, double ageYears, bool isMale)
{
    if (isMale)
        return (13.397 * weightKg + 4.799 * heightCm) + 88.362 - 5.677 * ageYears;
    return (9.247 * weightKg + 3.098 * heightCm) + 447.593 - 4.330 * ageYears;
}

double HarrisBenedictRequirement(const ProfileRecord& profile, double weightKg)
{
    // gender 1 takes the male formula, and every other value takes the female one.
    return HarrisBenedict(profile.height, weightKg, profile.age, profile.gender == 1) * ActivityFactor();
}

std::array<double, kEnergyShareCount> EnergyPercentages(double protein, double fat, double carbohydrate,
                                                        double alcohol, double saturates,
                                                        double monounsaturates, double polyunsaturates,
                                                        double sugar)
{
    using namespace Energy;
    // x is the total macronutrient energy in kJ. Saturates, sugar and the other sub-amounts are
    // shares of it, not added to it.
    const double x = kProteinFactor * protein + kFatFactor * fat + kCarbohydrateFactor * carbohydrate +
                     kAlcoholFactor * alcohol;
    auto share = [x](double amount, double factor) {
        // A zero amount gives 0 directly, so an all-zero day yields zeros instead of 0/0. For
        // example, 10 g of protein and 10 g of fat give x = 550, and protein's share is
        // 170·100/550 ≈ 30.9 %.
        return amount == 0.0 ? 0.0 : amount * factor * (100.0 / x);
    };
    std::array<double, kEnergyShareCount> p{};
    p[static_cast<int>(EnergyShare::Protein)] = share(protein, kProteinFactor);
    p[static_cast<int>(EnergyShare::Fat)] = share(fat, kFatFactor);
    p[static_cast<int>(EnergyShare::Saturates)] = share(saturates, kFatFactor);
    p[static_cast<int>(EnergyShare::Monounsaturates)] = share(monounsaturates, kFatFactor);
    p[static_cast<int>(EnergyShare::Polyunsaturates)] = share(polyunsaturates, kFatFactor);
    p[static_cast<int>(EnergyShare::Carbohydrate)] = share(carbohydrate, kCarbohydrateFactor);
    p[static_cast<int>(EnergyShare::Sugar)] = share(sugar, kCarbohydrateFactor);
    p[static_cast<int>(EnergyShare::Alcohol)] = share(alcohol, kAlcoholFactor);
    return p;
}

std::array<double, kEnergyShareCount> EnergyPercentages(const NutrientValues& v)
{
    return EnergyPercentages(v[Nutrient::Protein], v[Nutrient::Fat], v[Nutrient::Carbohydrate],
                             v[Nutrient::Alcohol], v[Nutrient::Saturates], v[Nutrient::Monounsaturates],
                             v[Nutrient::Polyunsaturates], v[Nutrient::Sugar]);
}

double FoodEnergyFromMacros(double protein, double fat, double carbohydrate, double alcohol)
{
    // Uses the same kJ factors, converted to kcal: 10 g of fat is 380 kJ, about 90.8 kcal.
    return (29 * alcohol + 17 * protein + 38 * fat + 17 * carbohydrate) * Energy::kKcalPerKj;
}

double WeightForBmi(double heightM, double bmi)
{
    // Solves BMI = kg / m² for kg: 1.75 m at BMI 22 gives 67.375 kg.
    return heightM * heightM * bmi;
}

double WeeklyLossFromTargetDate(double startWeight, double targetWeight, FileTime startDate,
                                FileTime targetDate)
{
    const qint64 days = DaysBetween(targetDate, startDate);
    if (days == 0)
        return 0.0;
    // Multiplying by −7 turns a change per day into a loss per week: going from 80 to 76 kg over
    // 28 days gives 1.0.
    return (targetWeight - startWeight) / static_cast<double>(days) * (-7.0);
}

FileTime TargetDateFromWeeklyLoss(FileTime startDate, double startWeight, double targetWeight,
                                  double weeklyLoss)
{
    const double change = targetWeight - startWeight;
    // With no rate or no change, the target stays on the start date instead of dividing by zero.
    if (weeklyLoss == 0.0 || change == 0.0)
        return startDate;
    // The absolute values ignore whether the rate's sign matches the direction of change. The +0.5
    // makes the later truncation round to the nearest day: 4 kg at 0.75 kg a week is 37.33 days,
    // which gives 37.
    return AddDaysWithinCalendar(startDate, std::fabs(7.0 * change / std::fabs(weeklyLoss)) + 0.5);
}

double DailyDeficit(double weeklyLoss)
{
    // For example, 0.5 kg a week gives 0.5 / 7 · 7000 = 500 kcal a day.
    return weeklyLoss * (1.0 / 7) * Energy::kKcalPerKgBodyWeight;
}
