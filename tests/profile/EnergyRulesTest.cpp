/*
 * Tests the profile's energy, plan, unit, format and date rules by recomputing expected values
 * from the arguments. The energy figures come from a weight, height and age formula scaled by
 * ActivityFactor, and from macronutrient grams turned into energy shares. Plan arithmetic links a
 * start and target weight, a weekly rate and a target date, and returns an empty FileTime when the
 * date would fall outside the calendar. The fixed and general formatters and the unit conversions
 * are checked against exact strings and doubles.
 */
#include "profile/EnergyRules.h"

#include "platform/LocalDateTime.h"
#include "profile/DateRules.h"
#include "profile/Measures.h"
#include "profile/NumberFormat.h"
#include "profile/Units.h"
#include "storage/CProfileTable.h"

#include <gtest/gtest.h>

TEST(EnergyRules, HarrisBenedictWithTheActivityFactor)
{
    EXPECT_NEAR(HarrisBenedict(180, 80, 30, true), 1853.632, 1e-9);
    // 2873.1296 / 1853.632 = 1.55, the factor written out in the female case below.
    EXPECT_NEAR(HarrisBenedict(180, 80, 30, true) * ActivityFactor(), 2873.1296, 1e-9);
    EXPECT_NEAR(HarrisBenedict(165, 60, 40, false), 9.247 * 60 + 3.098 * 165 + 447.593 - 4.330 * 40, 1e-9);
    // Of a profile's height, age and sex at a body weight.
    ProfileRecord p;
    p.height = 180;
    p.age = 30;
    p.gender = 1;
    // A gender of 1 takes the first formula, matching the true sex flag above; a gender of 0 takes
    // the second.
    EXPECT_NEAR(HarrisBenedictRequirement(p, 80), 2873.1296, 1e-9);
    p.gender = 0;
    EXPECT_NEAR(HarrisBenedictRequirement(p, 80), (9.247 * 80 + 3.098 * 180 + 447.593 - 4.330 * 30) * 1.55,
                1e-9);
}

TEST(EnergyRules, EnergySharesOfTheMacronutrients)
{
    // With protein alone the protein share is 100 and every other share is 0; all-zero grams give
    // all zeros rather than a division by zero.
    auto p = EnergyPercentages(10, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(p[static_cast<int>(EnergyShare::Protein)], 100);
    for (int i = 1; i < kEnergyShareCount; ++i)
        EXPECT_EQ(p[i], 0) << i;
    EXPECT_EQ(EnergyPercentages(0, 0, 0, 0, 0, 0, 0, 0), (std::array<double, 8>{}));
    // 17*10 + 38*10 + 17*20 + 29*0 = 890 kJ
    p = EnergyPercentages(10, 10, 20, 0, 4, 3, 2, 5);
    // The 380 kJ of the second argument divided by the 890 kJ total; saturates and sugar use the
    // fifth and eighth arguments at the fat and carbohydrate rates of 38 and 17.
    EXPECT_NEAR(p[static_cast<int>(EnergyShare::Fat)], 380 * 100.0 / 890, 1e-12);
    EXPECT_NEAR(p[static_cast<int>(EnergyShare::Saturates)], 4 * 38 * 100.0 / 890, 1e-12);
    EXPECT_NEAR(p[static_cast<int>(EnergyShare::Sugar)], 5 * 17 * 100.0 / 890, 1e-12);
    // The same 890 kJ divided by 4.184.
    EXPECT_NEAR(FoodEnergyFromMacros(10, 10, 20, 0), 890 / 4.184, 1e-9);
}

TEST(EnergyRules, PlanArithmetic)
{
    const FileTime start = FileTime::FromDate(2026, 1, 1);
    const FileTime target = AddDays(start, 70);
    // 10 kg over 70 days, which is 10 weeks, gives 1 kg a week; the reverse call lands on the same
    // day.
    EXPECT_DOUBLE_EQ(WeeklyLossFromTargetDate(80, 70, start, target), 1.0);
    EXPECT_EQ(TargetDateFromWeeklyLoss(start, 80, 70, 1.0), target);
    EXPECT_DOUBLE_EQ(WeeklyLossFromTargetDate(70, 75, start, AddDays(start, 35)), -1.0); // a gain
    // A zero-day span and a zero rate give 0 and the start date instead of dividing by zero.
    EXPECT_EQ(WeeklyLossFromTargetDate(80, 70, start, start), 0.0);
    EXPECT_EQ(TargetDateFromWeeklyLoss(start, 80, 70, 0.0), start);
    EXPECT_EQ(TargetDateFromWeeklyLoss(start, 80, 80, 1.0), start);
    // 23 kg at 1 kg a week takes 23 weeks, which is 161 days.
    EXPECT_EQ(TargetDateFromWeeklyLoss(start, 88, 65, 1.0), AddDays(start, 161));
    // 25 * 1.8 * 1.8 = 81.
    EXPECT_DOUBLE_EQ(WeightForBmi(1.8, 25), 81.0);
}

// What the diary's allowance subtracts from the required calories: a planned gain is a negative
// deficit and raises the allowance; the wizard words its size with "more" or "fewer".
TEST(EnergyRules, DailyDeficitKeepsTheDirectionOfThePlan)
{
    const struct
    {
        double weeklyLoss; // kg per week
        double deficit;    // kcal per day
    } cases[] = {{1.0, 1000}, {0.5, 500}, {0.0, 0}, {-0.5, -500}, {-1.5, -1500}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DailyDeficit(c.weeklyLoss), c.deficit) << c.weeklyLoss;
}

TEST(EnergyRules, FixedFormatsAndRounding)
{
    const struct
    {
        double v;
        int width, decimals;
        const char* text;
    } cases[] = {
        {294, 6, 1, " 294.0"}, {-294, 6, 1, "-294.0"}, {1.5, 6, 2, "  1.50"},      {2000.4, 5, 0, " 2000"},
        {0.125, 0, 2, "0.12"}, {2.5, 3, 0, "  2"},     {1234567, 3, 0, "1234567"}, {-0.04, 5, 1, " -0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.width, c.decimals), QLatin1String(c.text)) << c.text;
    EXPECT_EQ(RoundTo(2.675, 2), 2.67); // as printf rounds the binary value
    EXPECT_EQ(RoundTo(154.3209876, 2), 154.32);
    EXPECT_EQ(FormatGeneral(68.04), QStringLiteral("68.04"));
    // General format gives 15 significant digits.
    EXPECT_EQ(FormatGeneral(1.0 / 3), QStringLiteral("0.333333333333333"));
}

TEST(EnergyRules, UnitsFollowTheOpenProfile)
{
    // IsMetric and the display conversions follow the last value given to SetMeasures, so the
    // order of these calls matters.
    SetMeasures(0x4);
    EXPECT_FALSE(IsMetric());
    EXPECT_EQ(RoundTo(KgToDisplay(70), 2), 154.32);
    // 154 * 0.4536 = 69.8544.
    EXPECT_NEAR(DisplayToKg(154.0), 69.8544, 1e-12);
    EXPECT_NEAR(DisplayToKg(KgToDisplay(70)), 70, 1e-12);
    EXPECT_NEAR(CmToDisplay(DisplayToCm(70)), 70, 1e-12);
    SetMeasures(0x5);
    EXPECT_TRUE(IsMetric());
    EXPECT_EQ(KgToDisplay(70), 70);
    EXPECT_EQ(DisplayToCm(180), 180);
}

// Stored metric figures to the units shown and back.
TEST(Units, ConvertBothWays)
{
    const struct
    {
        bool metric;
        double kg;
        double shownKg; // as shown
        double cm;
        double shownCm;
    } cases[] = {
        {true, 70, 70, 180, 180},
        {false, 70, 154.32098765432099, 180, 70.866141732283467},
        {false, 0.4536, 1.0, 2.54, 1.0},
    };
    for (const auto& c : cases) {
        // Non-metric weights divide by 0.4536 and lengths by 2.54; metric values pass through
        // unchanged.
        EXPECT_DOUBLE_EQ(Units::KgToShown(c.kg, c.metric), c.shownKg) << c.metric;
        EXPECT_DOUBLE_EQ(Units::ShownToKg(c.shownKg, c.metric), c.kg) << c.metric;
        EXPECT_DOUBLE_EQ(Units::CmToShown(c.cm, c.metric), c.shownCm) << c.metric;
        EXPECT_DOUBLE_EQ(Units::ShownToCm(c.shownCm, c.metric), c.cm) << c.metric;
    }
}

TEST(DateRules, DaysAndTexts)
{
    const FileTime d = FileTime::FromLocal({2026, 3, 5, 17, 30, 0, 0});
    // The 17:30 time is dropped, so adding days lands on midnight; 2026 is not a leap year, so
    // five days back is February 28.
    EXPECT_EQ(AddDays(d, 1), FileTime::FromDate(2026, 3, 6));
    EXPECT_EQ(AddDays(d, -5), FileTime::FromDate(2026, 2, 28));
    // DaysBetween subtracts its second argument from its first and keeps whole days only.
    EXPECT_EQ(DaysBetween(FileTime::FromDate(2026, 3, 6), d), 0); // 6.5 hours short of a day
    EXPECT_EQ(DaysBetween(FileTime::FromDate(2026, 3, 1), FileTime::FromDate(2026, 3, 6)), -5);
    // With true the text is day-month-year with an unpadded day; with false it is month-day-year
    // with both parts two digits.
    EXPECT_EQ(DateText(FileTime::FromDate(2026, 3, 5), true), QStringLiteral("5-03-2026"));
    EXPECT_EQ(DateText(FileTime::FromDate(2026, 3, 5), false), QStringLiteral("03-05-2026"));
}

TEST(PlanDates, APlanTooSlowToEndHasNoEndDate)
{
    const FileTime start = FileTime::FromDate(2026, 1, 1);
    // 88 to 65 kg at 0.000001 lbs a week would end tens of millions of years on.
    EXPECT_EQ(TargetDateFromWeeklyLoss(start, 88, 65, 0.000001 * 0.45359237), FileTime());
    EXPECT_EQ(DateText(TargetDateFromWeeklyLoss(start, 88, 65, 0.000001 * 0.45359237), true), QString());
    EXPECT_EQ(TargetDateFromWeeklyLoss(start, 88, 65, 1.0), AddDays(start, 161));
    // Adding days stops at 9999-12-31; one more day gives the empty FileTime rather than a date
    // off the calendar.
    EXPECT_EQ(AddDaysWithinCalendar(FileTime::FromDate(9999, 12, 30), 1), FileTime::FromDate(9999, 12, 31));
    EXPECT_EQ(AddDaysWithinCalendar(FileTime::FromDate(9999, 12, 30), 2), FileTime());
}

TEST(PlanDates, TheDiaryKeepsTheDatesADateFieldTakesAndNoneIsTheEmptyDate)
{
    // 1601-01-01 is FileTime() itself: written as no date, so it can be no day of the diary.
    EXPECT_EQ(DateText(FileTime(), false), QString());
    // The first diary day is later than the empty date, so no diary day can print as blank.
    EXPECT_GT(FirstDiaryDate(), FileTime());
    EXPECT_EQ(DateText(FirstDiaryDate(), false), QStringLiteral("09-14-1752"));
    EXPECT_EQ(FirstDiaryDate().IsoDate(), QStringLiteral("1752-09-14"));
    EXPECT_EQ(LastDiaryDate().IsoDate(), QStringLiteral("9999-12-31"));
}
