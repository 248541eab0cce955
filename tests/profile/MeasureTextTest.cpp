/*
 * Checks MeasureText::Parse, which reads a weight or height typed as text and stores it in
 * kilograms or centimetres. One parameterised test runs a table of texts through Parse with the
 * kind's range from ProfileRules. Each row expects either the stored figure or a refusal that
 * leaves the output alone and names the option. A second test pins whole error messages, whose
 * range is shown in the profile's own units, and shows a range that reaches below zero.
 */
#include "profile/MeasureText.h"
#include "profile/ProfileRules.h"

#include <gtest/gtest.h>

namespace {

using Kind = MeasureText::Kind;

// One row of the table: the text, whether it is a weight or a height, whether the profile is
// metric, and the figure Parse must store.
struct MeasureCase
{
    const char* text;
    Kind kind;
    bool metric;
    double stored; // kg or cm; < -1e9: refused
};

// Lies far below the -1e9 threshold that marks a refusal, so no real stored figure can be taken
// for it.
constexpr double kRefused = -2e9;

// Lets gtest name a failing row by its text, kind and units instead of dumping the struct's bytes.
void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" " << (c.kind == Kind::Weight ? "weight" : "height") << ' '
        << (c.metric ? "metric" : "US");
}

class MeasureTextTest : public ::testing::TestWithParam<MeasureCase>
{
};

TEST_P(MeasureTextTest, ReadsTheFigureInTheStoredUnit)
{
    const MeasureCase& c = GetParam();
    // The rows show the range is checked in the profile's units, not in kg or cm.
    const MeasureText::Range range = c.kind == Kind::Weight ? ProfileRules::kWeight : ProfileRules::kHeight;
    // Seeded with -1 so the refusal branch can check that Parse left it untouched.
    double out = -1;
    QString error;
    // The option name is only used to start the error message, which the refusal branch checks
    // for.
    const bool ok = MeasureText::Parse(QString::fromUtf8(c.text), c.kind, c.metric, range,
                                       QStringLiteral("--x"), &out, &error);
    // Rows holding kRefused expect failure; every other row expects the converted figure.
    if (c.stored < -1e9) {
        EXPECT_FALSE(ok) << out;
        EXPECT_EQ(out, -1) << "nothing is written on a refusal";
        EXPECT_TRUE(error.startsWith(QStringLiteral("--x must be a "))) << error.toStdString();
        return;
    }
    ASSERT_TRUE(ok) << error.toStdString();
    // EXPECT_DOUBLE_EQ allows a few ulps, so 160 * 0.4536 worked out here and inside Parse need
    // not match bit for bit.
    EXPECT_DOUBLE_EQ(out, c.stored);
}

// Worked example: "5ft10in" is 5 * 12 + 10 = 70 inches, stored as 70 * 2.54 = 177.8 cm; "5ft12in"
// is refused because the inches must stay below a foot.
INSTANTIATE_TEST_SUITE_P(
    Texts, MeasureTextTest,
    ::testing::Values(
        // Bare numbers are in the profile's units.
        MeasureCase{"72.5", Kind::Weight, true, 72.5}, MeasureCase{"160", Kind::Weight, false, 160 * 0.4536},
        MeasureCase{"178", Kind::Height, true, 178}, MeasureCase{"70", Kind::Height, false, 70 * 2.54},
        MeasureCase{" 0 ", Kind::Weight, true, 0}, MeasureCase{".5", Kind::Weight, true, 0.5},
        MeasureCase{"999999", Kind::Weight, false, 999999 * 0.4536},
        // A unit of its own, either profile.
        MeasureCase{"72.5kg", Kind::Weight, false, 72.5}, MeasureCase{"72.5 KG", Kind::Weight, true, 72.5},
        MeasureCase{"160lb", Kind::Weight, true, 160 * 0.4536},
        MeasureCase{"160lbs", Kind::Weight, false, 160 * 0.4536},
        MeasureCase{"178cm", Kind::Height, false, 178}, MeasureCase{"70in", Kind::Height, true, 70 * 2.54},
        MeasureCase{"5ft", Kind::Height, true, 60 * 2.54},
        MeasureCase{"5ft10in", Kind::Height, true, 70 * 2.54},
        MeasureCase{"5ft 10in", Kind::Height, false, 70 * 2.54},
        MeasureCase{"5ft10.5in", Kind::Height, false, 70.5 * 2.54},
        // Refused: no number, another kind's unit, outside the range, inches of a foot and more.
        MeasureCase{"", Kind::Weight, true, kRefused}, MeasureCase{"kg", Kind::Weight, true, kRefused},
        MeasureCase{"72,5", Kind::Weight, true, kRefused},
        MeasureCase{"72.5cm", Kind::Weight, true, kRefused},
        MeasureCase{"178kg", Kind::Height, true, kRefused},
        MeasureCase{"5ft10in", Kind::Weight, false, kRefused},
        MeasureCase{"72.5 stone", Kind::Weight, true, kRefused},
        MeasureCase{"-1", Kind::Weight, true, kRefused}, MeasureCase{"-5ft", Kind::Height, false, kRefused},
        MeasureCase{"5ft12in", Kind::Height, false, kRefused},
        MeasureCase{"1000000", Kind::Height, true, kRefused},
        // 999999 lbs is within a US profile's range, and as many kg are not.
        MeasureCase{"999999kg", Kind::Weight, false, kRefused},
        MeasureCase{"1e3", Kind::Weight, true, kRefused}, MeasureCase{"nan", Kind::Weight, true, kRefused},
        MeasureCase{"72.5kg5", Kind::Weight, true, kRefused}));

// A US profile's height message gives the range in inches and one example of each accepted height
// unit.
TEST(MeasureTextMessage, NamesTheOptionAndTheRangeInTheProfilesUnits)
{
    double out = 0;
    QString error;
    EXPECT_FALSE(MeasureText::Parse(QStringLiteral("tall"), Kind::Height, false, ProfileRules::kHeight,
                                    QStringLiteral("--height"), &out, &error));
    EXPECT_EQ(error,
              QStringLiteral("--height must be a height from 0 to 999999 in, or a number with its unit "
                             "(178cm, 70in, 5ft10in)."));
    // A gain is a negative loss.
    EXPECT_TRUE(MeasureText::Parse(QStringLiteral("-1lb"), Kind::Weight, true, ProfileRules::kWeeklyLoss,
                                   QStringLiteral("--weekly-loss"), &out, &error));
    // -1 lb times 0.4536 kg per lb.
    EXPECT_DOUBLE_EQ(out, -0.4536);
    // 2000000 in a metric profile is above the weekly-loss limit of 999999 kg, and the message
    // shows that range starting at -999999.
    EXPECT_FALSE(MeasureText::Parse(QStringLiteral("2000000"), Kind::Weight, true, ProfileRules::kWeeklyLoss,
                                    QStringLiteral("--weekly-loss"), &out, &error));
    EXPECT_EQ(error,
              QStringLiteral("--weekly-loss must be a weight from -999999 to 999999 kg, or a number with "
                             "its unit (72.5kg, 160lb)."));
}

} // namespace
