/*
 * Checks ProfileChange::ApplyTo, which reads the fields of a change onto a ProfileRecord. Each
 * test starts from the same metric profile, fills some fields of a ProfileChange and calls ApplyTo
 * with NameOf, so messages name fields as <n>. One test reads figures in the units the change
 * leaves, one derives the weekly loss from a target date, and a table of refusals shows that a
 * single bad field refuses the whole change with a set message and leaves the record untouched. A
 * last table checks how the calories method and its figure are stored.
 */
#include "profile/ProfileChange.h"
#include "profile/DateRules.h"
#include "profile/EnergyRules.h"
#include "storage/CProfileTable.h"

#include <gtest/gtest.h>

namespace {

using Field = ProfileChange::Field;
using Method = ProfileRules::CaloriesMethod;

// The start date of every profile here; the date messages below quote it and days counted from it.
const FileTime kStart = FileTime::FromDate(2026, 12, 9);

// Names each field by its enum number in angle brackets, so <2> in a message is the field whose
// value is 2.
QString NameOf(Field f)
{
    return QStringLiteral("<%1>").arg(static_cast<int>(f));
}

// A metric profile of 180 cm starting at 88 kg for 80 kg at 0.5 kg a week.
ProfileRecord Metric()
{
    // The refusal test relies on Defaults naming the record "New profile", since Metric never sets
    // a name.
    ProfileRecord p = CProfileTable::Defaults(1, kStart);
    p.flags |= CProfileTable::kMetric;
    p.height = 180;
    p.startWeight = 88;
    p.targetWeight = 80;
    p.weeklyLoss = 0.5;
    return p;
}

TEST(ProfileChange, FiguresAreReadInTheUnitsTheProfileHasAfterTheChange)
{
    ProfileRecord p = Metric();
    ProfileChange change;
    // Switching to US units makes the bare figures pounds and inches, while "80kg" keeps its own
    // unit.
    change.metric = false;
    change.height = QStringLiteral("70");
    change.startWeight = QStringLiteral("200");
    change.targetWeight = QStringLiteral("80kg");
    QString error;
    ASSERT_TRUE(change.ApplyTo(&p, NameOf, &error)) << error.toStdString();
    EXPECT_FALSE(p.Has(CProfileTable::kMetric));
    EXPECT_DOUBLE_EQ(p.height, 70 * 2.54);
    EXPECT_DOUBLE_EQ(p.startWeight, 200 * 0.4536);
    EXPECT_DOUBLE_EQ(p.targetWeight, 80);
    EXPECT_EQ(p.weeklyLoss, 0.5) << "without a target date the pace stays";
}

TEST(ProfileChange, TheTargetDateSetsTheWeeklyLossFromTheNewStartAndTarget)
{
    ProfileRecord p = Metric();
    ProfileChange change;
    // The weekly loss is worked out from this new start date, not the stored one.
    change.startDate = AddDays(kStart, 7);
    change.startWeight = QStringLiteral("90");
    change.targetWeight = QStringLiteral("76");
    // 140 days after the new start is 20 weeks, and (90 - 76) / 20 = 0.7 kg a week.
    change.targetDate = AddDays(kStart, 7 + 140);
    QString error;
    ASSERT_TRUE(change.ApplyTo(&p, NameOf, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(p.weeklyLoss, 0.7);
    // Feeding the pace back into TargetDateFromWeeklyLoss gives the target date again, 147 days
    // after kStart.
    EXPECT_EQ(TargetDateFromWeeklyLoss(p.startDate, p.startWeight, p.targetWeight, p.weeklyLoss),
              AddDays(kStart, 147));
}

// A named way to spoil one field of a change, and the exact message ApplyTo must give for it.
struct Refusal
{
    const char* name;
    std::function<void(ProfileChange&)> make;
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class ProfileChangeRefusal : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(ProfileChangeRefusal, NamesTheFieldAndChangesNothing)
{
    ProfileRecord p = Metric();
    // With no stored figure the user calories method has nothing to fall back on.
    p.userCalories = 0;
    ProfileChange change;
    change.name = QStringLiteral("Ben"); // a good value beside the bad one
    // Also asks for US units, so the metric flag still being set after the refusal shows none of
    // the change was applied.
    change.metric = false;
    GetParam().make(change);
    QString error;
    EXPECT_FALSE(change.ApplyTo(&p, NameOf, &error));
    EXPECT_EQ(error, QString::fromUtf8(GetParam().message));
    // The good name is not written either: a refusal applies nothing.
    EXPECT_EQ(p.name, QStringLiteral("New profile"));
    EXPECT_TRUE(p.Has(CProfileTable::kMetric));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileChangeRefusal,
    ::testing::Values(
        Refusal{"age", [](ProfileChange& c) { c.age = QStringLiteral("32768"); },
                "<2> must be a whole number of years from 0 to 32767."},
        Refusal{"ageText", [](ProfileChange& c) { c.age = QStringLiteral("3x"); },
                "<2> must be a whole number of years from 0 to 32767."},
        Refusal{
            "height", [](ProfileChange& c) { c.height = QStringLiteral("-1"); },
            "<3> must be a height from 0 to 999999 in, or a number with its unit (178cm, 70in, 5ft10in)."},
        Refusal{"targetBeforeStart", [](ProfileChange& c) { c.targetDate = AddDays(kStart, -1); },
                "<7> 2026-12-08 is before the start date of the diet, 2026-12-09."},
        Refusal{"targetBeforeNewStart",
                [](ProfileChange& c) {
                    // The target date comes one day before the new start date and is refused
                    // against it.
                    c.targetDate = AddDays(kStart, 10);
                    // The check uses the start date this change sets, not the stored one.
                    c.startDate = AddDays(kStart, 11);
                },
                "<7> 2026-12-19 is before the start date of the diet, 2026-12-20."},
        Refusal{"targetDateAndPace",
                [](ProfileChange& c) {
                    c.targetDate = AddDays(kStart, 10);
                    // A target date already fixes the pace, so giving a weekly loss as well is
                    // refused.
                    c.weeklyLoss = QStringLiteral("1");
                },
                "<7> and <8> both set the plan's pace: give one."},
        Refusal{"userWithoutCalories", [](ProfileChange& c) { c.caloriesMethod = Method::User; },
                "<9> user needs <10>, the required calories per day."},
        Refusal{"caloriesForAnotherWay",
                [](ProfileChange& c) {
                    // A calories figure is refused unless the way is user.
                    c.caloriesMethod = Method::Intake;
                    c.userCalories = QStringLiteral("2000");
                },
                "<10> is the figure of the way \"user\" of <9>."},
        Refusal{"noCalories", [](ProfileChange& c) { c.userCalories = QStringLiteral("0"); },
                "<10> must be a number of kcal above 0 and at most 999999."},
        Refusal{"blankName", [](ProfileChange& c) { c.name = QStringLiteral(" "); },
                "<0> must not be blank."}),
    [](const auto& info) { return std::string(info.param.name); });

// One row: the method given or none, the calories text or null for none, the stored figure before,
// and the method, figure and intake flag expected after.
struct CaloriesCase
{
    const char* name;
    std::optional<Method> method;
    const char* calories;
    double storedBefore;
    Method after;
    double userCalories;
    bool fromIntake;
};

void PrintTo(const CaloriesCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileChangeCalories : public ::testing::TestWithParam<CaloriesCase>
{
};

TEST_P(ProfileChangeCalories, StoresTheWayAsTheOptionsDo)
{
    const CaloriesCase& c = GetParam();
    ProfileRecord p = Metric();
    p.userCalories = c.storedBefore;
    ProfileChange change;
    change.caloriesMethod = c.method;
    // A null text leaves the change's calories unset rather than setting empty text.
    if (c.calories)
        change.userCalories = QString::fromLatin1(c.calories);
    QString error;
    ASSERT_TRUE(change.ApplyTo(&p, NameOf, &error)) << error.toStdString();
    // The method is read back from the record through CaloriesMethodOf.
    EXPECT_EQ(ProfileRules::CaloriesMethodOf(p), c.after);
    EXPECT_EQ(p.userCalories, c.userCalories);
    EXPECT_EQ(p.Has(CProfileTable::kCaloriesFromIntake), c.fromIntake);
}

// Intake and the formula clear the stored figure to 0; a figure with no method selects user; user
// with no figure keeps the stored 2100.
INSTANTIATE_TEST_SUITE_P(
    Ways, ProfileChangeCalories,
    ::testing::Values(
        CaloriesCase{"intake", Method::Intake, nullptr, 2100, Method::Intake, 0, true},
        CaloriesCase{"formula", Method::HarrisBenedict, nullptr, 2100, Method::HarrisBenedict, 0, false},
        CaloriesCase{"userFigure", Method::User, "1850.5", 0, Method::User, 1850.5, false},
        CaloriesCase{"figureAlone", std::nullopt, "1700", 0, Method::User, 1700, false},
        CaloriesCase{"userKeepsStored", Method::User, nullptr, 2100, Method::User, 2100, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
