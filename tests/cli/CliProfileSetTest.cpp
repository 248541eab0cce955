/*
 * Checks that profile set stores and shows each option, refuses bad values without writing
 * anything, and reports failed writes. It also checks that weight set converts to kilograms by the
 * profile's units or by a unit given with the number. The fixture creates profile Anna through the
 * program, and its helpers then open the store directly to read back profile 1 and a day's weight.
 * This lets the tests compare the kilograms and centimetres kept with the figures the program
 * prints. Three parameterised suites take their cases from tables, and PrintTo and the name
 * generators label each case by its name field.
 */
#include "platform/Clock.h"
#include "storage/CDiaryTable.h"
#include "storage/CProfileTable.h"
#include "support/CliFixture.h"

#include <functional>

namespace {

// vellamo-cli on a data folder with a new profile, Anna: US units, month first, starting today.
class CliProfileSetTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // The helpers below look up this profile as id 1.
        ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    }

    // Opens the store file afresh, finds profile 1 and loads it into the table's buffer. If the
    // profile is missing, that is only a non-fatal failure and the buffer is still returned.
    ProfileRecord StoredProfile()
    {
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        SystemClock clock;
        CProfileTable profiles(*store, clock);
        EXPECT_TRUE(profiles.FindId(1));
        profiles.Load();
        return profiles.Buffer();
    }

    // Returns the weight of the diary record FindDay finds for the day and 1, or -1 when there is
    // none. The refused weights use -1 to prove no day was written.
    double StoredWeight(FileTime day)
    {
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        SystemClock clock;
        CDiaryTable days(*store, clock);
        if (!days.FindDay(day, 1))
            return -1;
        days.Load();
        return days.Buffer().weight;
    }
};

// Options of profile set and the lines of "profile show" they give; some read in the store.
struct FieldCase
{
    const char* name;
    const char* args;
    std::vector<const char*> shown;
    // When set, this gets the profile read back from the store, to check the values kept in the
    // store's own units; an empty function skips the check.
    std::function<void(const ProfileRecord&)> stored;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileSetField : public CliProfileSetTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(ProfileSetField, TheValueIsStoredAndShown)
{
    const FieldCase& c = GetParam();
    // A successful profile set prints nothing. Each expected line must then appear in profile
    // show's output as a whole line ending in a newline.
    const Result r = Cli(Words("profile set") + Words(c.args));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    const QString shown = Cli(Words("profile show")).out;
    for (const char* line : c.shown)
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line) + QLatin1Char('\n'))) << line << " not in\n"
                                                                                 << shown.toStdString();
    if (c.stored)
        c.stored(StoredProfile());
}

// Height 70 in is kept as 177.8 cm (70 × 2.54), and 178cm shows as 70.1 in (178 / 2.54 ≈ 70.08).
// 200 lbs is kept as 200 × 0.4536 kg. For the target date case, 20 lbs over 12 weeks is 20 / 12 ≈
// 1.67 lbs a week. A weekly loss of -0.5 on 10 lbs to gain is 20 weeks, so the target date is 140
// days after the start. Switching to metric shows the unset height as 0.0 cm.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileSetField,
    ::testing::Values(
        FieldCase{"name", "--name Ben", {"Name:\tBen"}, {}},
        FieldCase{"sex", "--sex male", {"Gender:\tmale"}, {}}, FieldCase{"age", "--age 41", {"Age:\t41"}, {}},
        FieldCase{"heightInProfileUnits",
                  "--height 70",
                  {"Height:\t70.0 in"},
                  [](const ProfileRecord& p) { EXPECT_DOUBLE_EQ(p.height, 177.8); }},
        FieldCase{"heightWithUnit", "--height 178cm", {"Height:\t70.1 in"}, {}},
        FieldCase{"heightInTheNewUnits", "--units metric --height 5ft10in", {"Height:\t177.8 cm"}, {}},
        FieldCase{"startDate", "--start-date 2026-12-01", {"Start date:\t2026-12-01"}, {}},
        FieldCase{"startDateRelative", "--start-date -3", {"Start date:\t2026-12-06"}, {}},
        FieldCase{"startWeight",
                  "--start-weight 200",
                  {"Start weight:\t200.0 lbs"},
                  [](const ProfileRecord& p) { EXPECT_DOUBLE_EQ(p.startWeight, 200 * 0.4536); }},
        FieldCase{"targetWeightWithUnit",
                  "--target-weight 80kg",
                  {"Target weight:\t176.4 lbs"},
                  [](const ProfileRecord& p) { EXPECT_DOUBLE_EQ(p.targetWeight, 80); }},
        // 20 lbs in 12 weeks.
        FieldCase{"targetDate",
                  "--start-weight 200 --target-weight 180 --target-date 2027-03-03",
                  {"Weekly loss:\t1.67 lbs", "Target date:\t2027-03-03"},
                  {}},
        FieldCase{"weeklyGain",
                  "--start-weight 150 --target-weight 160 --weekly-loss -0.5",
                  {"Weekly loss:\t-0.50 lbs", "Target date:\t2027-04-28"},
                  {}},
        FieldCase{"intake",
                  "--calories-method intake",
                  {},
                  [](const ProfileRecord& p) {
                      EXPECT_TRUE(p.Has(CProfileTable::kCaloriesFromIntake));
                      EXPECT_EQ(p.userCalories, 0);
                  }},
        FieldCase{"harrisBenedict",
                  "--calories-method harris-benedict",
                  {},
                  [](const ProfileRecord& p) {
                      EXPECT_FALSE(p.Has(CProfileTable::kCaloriesFromIntake));
                      EXPECT_EQ(p.userCalories, 0);
                  }},
        FieldCase{"userCalories",
                  "--calories-method user --user-calories 1850.5",
                  {},
                  [](const ProfileRecord& p) { EXPECT_EQ(p.userCalories, 1850.5); }},
        FieldCase{"unitsMetric", "--units metric", {"Measures:\tmetric", "Height:\t0.0 cm"}, {}},
        FieldCase{"unitsUs", "--units us", {"Measures:\tUS"}, {}},
        FieldCase{"dayFirst", "--date-format dd-mm-yyyy", {"Date format:\tdd-mm-yyyy"}, {}},
        FieldCase{"monthFirst", "--date-format mm-dd-yyyy", {"Date format:\tmm-dd-yyyy"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused value among good ones: exit 2, its message, and the store as it was.
struct RefusedCase
{
    const char* name;
    const char* args;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileSetRefused : public CliProfileSetTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// The refused option follows a valid --name Ben, so the whole command must be rejected: one
// message, unchanged store bytes, and the name still Anna.
TEST_P(ProfileSetRefused, NamesTheOptionAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    const QByteArray before = StoreBytes();
    const Result r = Cli(Words("profile set --name Ben") + Words(c.args));
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(Message(r), QStringLiteral("vellamo-cli: ") + QString::fromUtf8(c.message));
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_EQ(StoredProfile().name, QStringLiteral("Anna"));
}

// In targetBeforeStart the start date is the profile's own, from creation. targetBeforeNewStart
// shows that a start date given in the same command is the one checked.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileSetRefused,
    ::testing::Values(
        RefusedCase{"sex", "--sex other", "--sex is one of male, female."},
        RefusedCase{"ageNegative", "--age -1", "--age must be a whole number of years from 0 to 32767."},
        RefusedCase{"ageText", "--age 3x", "--age must be a whole number of years from 0 to 32767."},
        RefusedCase{"units", "--units imperial", "--units is one of metric, us."},
        RefusedCase{"dateFormat", "--date-format yyyy-mm-dd",
                    "--date-format is one of dd-mm-yyyy, mm-dd-yyyy."},
        RefusedCase{"heightInches", "--units metric --height 5ft12in",
                    "--height must be a height from 0 to 999999 cm, or a number with its unit (178cm, 70in, "
                    "5ft10in)."},
        RefusedCase{"heightTooLarge", "--units metric --height 1000000",
                    "--height must be a height from 0 to 999999 cm, or a number with its unit (178cm, 70in, "
                    "5ft10in)."},
        RefusedCase{"startWeight", "--units metric --start-weight heavy",
                    "--start-weight must be a weight from 0 to 999999 kg, or a number with its unit (72.5kg, "
                    "160lb)."},
        RefusedCase{
            "targetWeight", "--units metric --target-weight -1lb",
            "--target-weight must be a weight from 0 to 999999 kg, or a number with its unit (72.5kg, "
            "160lb)."},
        RefusedCase{"weeklyLoss", "--units metric --weekly-loss 1000000",
                    "--weekly-loss must be a weight from -999999 to 999999 kg, or a number with its unit "
                    "(72.5kg, 160lb)."},
        RefusedCase{
            "startDate", "--start-date 1601-01-01",
            "--start-date 1601-01-01 is outside the dates the diary keeps, 1752-09-14 to 9999-12-31."},
        RefusedCase{"startDateText", "--start-date soon",
                    "--start-date must be a date as YYYY-MM-DD, today, yesterday or -N (N days ago)."},
        RefusedCase{"targetBeforeStart", "--target-date 2026-12-08",
                    "--target-date 2026-12-08 is before the start date of the diet, 2026-12-09."},
        RefusedCase{"targetBeforeNewStart", "--start-date 2027-01-02 --target-date 2027-01-01",
                    "--target-date 2027-01-01 is before the start date of the diet, 2027-01-02."},
        RefusedCase{"targetDateAndPace", "--target-date 2027-01-01 --weekly-loss 1",
                    "--target-date and --weekly-loss both set the plan's pace: give one."},
        RefusedCase{"targetDateWithNothingToLose",
                    "--start-weight 70kg --target-weight 70kg --target-date 2027-01-01",
                    "--target-date needs a target weight other than the start weight."},
        RefusedCase{"method", "--calories-method guess",
                    "--calories-method is one of harris-benedict, intake, user."},
        RefusedCase{"userWithoutFigure", "--calories-method user",
                    "--calories-method user needs --user-calories, the required calories per day."},
        RefusedCase{"figureForAnotherWay", "--calories-method intake --user-calories 1800",
                    "--user-calories is the figure of the way \"user\" of --calories-method."},
        RefusedCase{"noCalories", "--user-calories 0",
                    "--user-calories must be a number of kcal above 0 and at most 999999."},
        RefusedCase{"tooManyCalories", "--user-calories 1e6",
                    "--user-calories must be a number of kcal above 0 and at most 999999."},
        RefusedCase{"notAnOption", "--activity 3", "--activity is not an option of profile set."}),
    [](const auto& info) { return std::string(info.param.name); });

// With no option, profile set is a usage error whose message lists the options, and nothing is
// written.
TEST_F(CliProfileSetTest, NoOptionIsAUsageError)
{
    const QByteArray before = StoreBytes();
    const Result r = Cli(Words("profile set"));
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(
        Message(r).startsWith(QStringLiteral("vellamo-cli: profile set takes at least one option: --name, "
                                             "--sex, --age, --height")))
        << r.err.toStdString();
    EXPECT_EQ(StoreBytes(), before);
}

TEST_F(CliProfileSetTest, AFailedWriteIsToldAndChangesNothing)
{
    // Each fault string goes to Cli as its second argument. For every one, the command must exit
    // 1, name the store file in its error, and leave age, height and units as the new profile had
    // them.
    for (const char* fault : {"full:0", "write:1", "sync:0", "readonly"}) {
        SCOPED_TRACE(fault);
        const Result r =
            Cli(Words("profile set --age 50 --height 70 --units metric"), QString::fromLatin1(fault));
        EXPECT_EQ(r.code, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(StorePath())) << r.err.toStdString();
        const ProfileRecord p = StoredProfile();
        EXPECT_EQ(p.age, 0);
        EXPECT_EQ(p.height, 0);
        EXPECT_FALSE(p.Has(CProfileTable::kMetric));
    }
    // After all four faults, the store must still pass check.
    EXPECT_EQ(Cli(Words("check")).code, 0);
}

// weight set in a metric and a US profile, with and without a unit: the kg stored.
struct WeightCase
{
    const char* name;
    bool metric;
    const char* weight;
    double kg; // < 0: refused with `message`
    const char* message;
};

void PrintTo(const WeightCase& c, std::ostream* os)
{
    *os << c.name;
}

class WeightSetUnits : public CliProfileSetTest, public ::testing::WithParamInterface<WeightCase>
{
};

TEST_P(WeightSetUnits, ReadsTheProfilesUnitsOrTheOneGiven)
{
    const WeightCase& c = GetParam();
    // Metric cases switch the profile to metric first, so a bare number is read as kg.
    if (c.metric) {
        ASSERT_EQ(Cli(Words("profile set --units metric")).code, 0);
    }
    // The weight is added as one more word after the date options.
    const Result r = Cli(Words("weight set --date 2026-12-08") << QString::fromUtf8(c.weight));
    const FileTime day = FileTime::FromDate(2026, 12, 8);
    if (c.kg < 0) {
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(Message(r), QStringLiteral("vellamo-cli: ") + QString::fromUtf8(c.message));
        EXPECT_EQ(StoredWeight(day), -1) << "no day is written";
        return;
    }
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // A bare 160 in a US profile is pounds, kept as 160 × 0.4536 = 72.576 kg. A unit given with
    // the number overrides the profile's, so 72.5kg in a US profile keeps 72.5.
    EXPECT_DOUBLE_EQ(StoredWeight(day), c.kg);
}

// The range in the message names the profile's unit, kg or lbs, while the examples in brackets
// stay the same.
const char kKgRange[] =
    "WEIGHT must be a weight from 0 to 999999 kg, or a number with its unit (72.5kg, 160lb).";
const char kLbsRange[] =
    "WEIGHT must be a weight from 0 to 999999 lbs, or a number with its unit (72.5kg, 160lb).";

// Stones, feet and a negative number get the same range message as plain text.
INSTANTIATE_TEST_SUITE_P(Weights, WeightSetUnits,
                         ::testing::Values(WeightCase{"metricBare", true, "72.5", 72.5, nullptr},
                                           WeightCase{"metricPounds", true, "160lb", 160 * 0.4536, nullptr},
                                           WeightCase{"metricKilograms", true, "72.5kg", 72.5, nullptr},
                                           WeightCase{"usBare", false, "160", 160 * 0.4536, nullptr},
                                           WeightCase{"usPounds", false, "160lbs", 160 * 0.4536, nullptr},
                                           WeightCase{"usKilograms", false, "72.5kg", 72.5, nullptr},
                                           WeightCase{"metricNoNumber", true, "heavy", -1, kKgRange},
                                           WeightCase{"metricStones", true, "11st", -1, kKgRange},
                                           WeightCase{"usNegative", false, "-1", -1, kLbsRange},
                                           WeightCase{"usHeight", false, "5ft", -1, kLbsRange}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
