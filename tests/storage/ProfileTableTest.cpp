/*
 * Tests of the profile table. They cover the defaults a new record is stored with, and the number
 * and order of the properties a saved record writes and reads back. They also cover the
 * two-character text form of the summary lines, and the unit accessors that convert between stored
 * metric values and the figures shown under the metric or imperial flag. Each test builds the
 * table over the fixture's store and clock and creates a record with NewRecord. It then works
 * through the table's Buffer, which Save writes and which Load fills after FindId selects a
 * record.
 */
#include "profile/Measures.h"
#include "storage/CProfileTable.h"
#include "support/TestStore.h"

namespace {

using ProfileTableTest = TestStore;

} // namespace

TEST_F(ProfileTableTest, NewProfileHasTheDefaults)
{
    CProfileTable profiles(Store(), m_clock);
    // An empty store hands out id 1 first; the second NewRecord at the end of the test gives 2.
    ASSERT_EQ(profiles.NewRecord(), 1u);
    // Clearing the buffer before FindId and Load proves the defaults come from what NewRecord
    // stored, not from what it left in the buffer.
    profiles.Buffer() = CProfileTable::Record();
    ASSERT_NE(profiles.FindId(1), 0u);
    ASSERT_TRUE(profiles.Load());
    const CProfileTable::Record& r = profiles.Buffer();
    EXPECT_EQ(r.name, QStringLiteral("New profile"));
    EXPECT_EQ(r.flags, 4u);
    EXPECT_EQ(r.warningsMask, 66u);
    EXPECT_EQ(r.filtersMask, 2u);
    EXPECT_EQ(r.mealHour, (std::array<qint16, 6>{8, 10, 12, 15, 18, 20}));
    EXPECT_EQ(r.mealOn, (std::array<qint16, 6>{1, 1, 1, 1, 1, 1}));
    // The six meal shares are checked only by their sum, which must be 100.
    int shares = 0;
    for (qint16 s : r.mealShare)
        shares += s;
    EXPECT_EQ(shares, 100);
    EXPECT_EQ(r.shareGoals, (std::array<double, 8>{10, 30, 10, 13, 7, 60, 10, 0}));
    EXPECT_EQ(r.startDate, FileTime::FromDate(2026, 12, 9));
    EXPECT_EQ(r.summaryLines, (std::array<int, 5>{4, 5, 6, 10, 11}));
    // Column order is fifteen two-digit codes, 00 to 14, in ascending order.
    EXPECT_EQ(r.columnOrder, QStringLiteral("000102030405060708091011121314"));
    EXPECT_EQ(profiles.NewRecord(), 2u);
}

TEST_F(ProfileTableTest, RecordsHaveSeventyEightPropertiesAndNo418)
{
    CProfileTable profiles(Store(), m_clock);
    profiles.NewRecord();
    auto& r = profiles.Buffer();
    r.name = QStringLiteral("Anna");
    r.shareGoals[static_cast<int>(EnergyShare::Alcohol)] = 5;
    r.shareGoals[static_cast<int>(EnergyShare::Sugar)] = 12;
    r.fiberGoal = 30;
    r.sodiumGoal = 2400;
    r.cholesterolGoal = 300;
    r.amountGoals[static_cast<int>(EnergyShare::Alcohol)] = 20;
    r.paramNames[1] = QStringLiteral("Steps");
    r.paramUnits[1] = QStringLiteral("k");
    r.paramGoals[1] = 10;
    r.graphQuantity = {3, 7};
    r.userCalories = 1800;
    r.reserved405 = 1.5;
    // Sets one flag bit on top of the defaults; the flags property checked below holds the default
    // 4 with 0x400 added.
    r.Set(CProfileTable::kCompanionExercises, true);
    ASSERT_TRUE(profiles.Save());

    const std::vector<PropVal> p = CurrentProps(profiles);
    // The count of 78 includes slot 17, which is written as an empty value, and no property
    // carries id 418.
    ASSERT_EQ(p.size(), 78u);
    EXPECT_EQ(p[17], PropVal());
    for (const PropVal& v : p)
        EXPECT_NE(v.Id(), 418);
    // Spot checks of the written order.
    EXPECT_EQ(p[18], PropVal::R8(419, 5));
    // The written order does not follow the ids: 421 comes before 420.
    EXPECT_EQ(p[19], PropVal::R8(421, 30));
    EXPECT_EQ(p[20], PropVal::R8(420, 2400));
    EXPECT_EQ(p[42], PropVal::UI4(443, 4 | 0x400));
    EXPECT_EQ(p[63], PropVal::I2(474, 3));
    EXPECT_EQ(p[74], PropVal::R8(473, 1800));
    EXPECT_EQ(p[77], PropVal::Text(478, QString()));

    const CProfileTable::Record saved = r;
    // Resetting the buffer before Load makes each later check depend on the stored record alone.
    r = CProfileTable::Record();
    profiles.FindId(saved.id);
    ASSERT_TRUE(profiles.Load());
    EXPECT_EQ(r.shareGoals, saved.shareGoals);
    EXPECT_EQ(r.amountGoals, saved.amountGoals);
    EXPECT_EQ(r.paramNames, saved.paramNames);
    EXPECT_EQ(r.paramGoals, saved.paramGoals);
    EXPECT_EQ(r.graphQuantity, saved.graphQuantity);
    EXPECT_EQ(r.reserved405, 1.5);
    EXPECT_EQ(r.flags, saved.flags);
    EXPECT_EQ(r.sodiumGoal, 2400);
}

TEST_F(ProfileTableTest, SummaryLinesAreTwoCharactersEach)
{
    CProfileTable profiles(Store(), m_clock);
    profiles.NewRecord();
    ASSERT_TRUE(profiles.Save());
    // Each code takes two characters, right-aligned with a space, so 4, 5, 6, 10, 11 become " 4 5
    // 61011".
    EXPECT_EQ(CurrentProps(profiles)[75], PropVal::Text(476, QStringLiteral(" 4 5 61011")));
    profiles.Buffer().summaryLines = {0, 5, 6, 10, 11};
    // Load overwrites the changed first code with the stored 4.
    profiles.Load();
    EXPECT_EQ(profiles.Buffer().summaryLines, (std::array<int, 5>{4, 5, 6, 10, 11}));

    // Decoding accepts zero or space padding alike, and empty text gives the default codes; 12 and
    // 0 are kept as given.
    const std::pair<const char*, std::array<int, 5>> decoded[] = {
        {"0405061011", {4, 5, 6, 10, 11}},
        {" 4 5 61011", {4, 5, 6, 10, 11}},
        {"", {4, 5, 6, 10, 11}},
        {"1201000203", {12, 1, 0, 2, 3}},
    };
    for (const auto& [text, codes] : decoded)
        EXPECT_EQ(CProfileTable::DecodeSummaryLines(QString::fromLatin1(text)), codes) << text;
}

TEST_F(ProfileTableTest, UnitAccessorsFollowTheMetricFlag)
{
    CProfileTable profiles(Store(), m_clock);
    profiles.NewRecord();
    auto& r = profiles.Buffer();
    // A new record is imperial, so the display figures are pounds and inches.
    ASSERT_FALSE(r.Has(CProfileTable::kMetric));
    // 150 lb × 0.4536 = 68.04 kg, and 70 in × 2.54 = 177.8 cm.
    profiles.SetStartWeightFromDisplay(150);
    EXPECT_NEAR(r.startWeight, 68.04, 1e-9);
    EXPECT_NEAR(profiles.StartWeightForDisplay(), 150.0, 0.01);
    profiles.SetHeightFromDisplay(70);
    EXPECT_NEAR(r.height, 177.8, 1e-9);
    EXPECT_NEAR(profiles.HeightForDisplay(), 70.0, 1e-9);
    // -1 lb a week becomes -0.4536 kg; the sign passes through the conversion.
    profiles.SetWeeklyLossFromDisplay(-1);
    EXPECT_NEAR(r.weeklyLoss, -0.4536, 1e-12);
    profiles.SetTargetWeightFromDisplay(140);
    EXPECT_NEAR(profiles.TargetWeightForDisplay(), 140.0, 0.01);

    // With the metric flag the stored value is the one shown, with no conversion.
    r.Set(CProfileTable::kMetric, true);
    profiles.SetStartWeightFromDisplay(80);
    profiles.SetHeightFromDisplay(180);
    EXPECT_EQ(r.startWeight, 80);
    EXPECT_EQ(profiles.StartWeightForDisplay(), 80);
    EXPECT_EQ(profiles.HeightForDisplay(), 180);
    EXPECT_EQ(profiles.WeeklyLossForDisplay(), r.weeklyLoss);
}

// The record's accessors and the helpers of the open profile give the same figures.
TEST_F(ProfileTableTest, UnitAccessorsAgreeWithTheOpenProfilesHelpers)
{
    CProfileTable profiles(Store(), m_clock);
    ASSERT_NE(profiles.NewRecord(), 0u);
    auto& r = profiles.Buffer();
    // Both unit choices, each over zero, small, typical and negative values.
    for (const quint32 flags :
         {CProfileTable::kNewProfileFlags, CProfileTable::kNewProfileFlags | CProfileTable::kMetric}) {
        r.flags = flags;
        // SetMeasures puts the open profile's helpers on the same flags as the record.
        SetMeasures(flags);
        for (const double v : {0.0, 1.0, 68.04, 154.3, 177.8, -0.4536}) {
            // Exact equality: the table's conversions and the helpers must round alike, not merely
            // come close.
            EXPECT_EQ(profiles.WeightForDisplay(v), KgToDisplay(v)) << flags << ' ' << v;
            EXPECT_EQ(profiles.WeightFromDisplay(v), DisplayToKg(v)) << flags << ' ' << v;
            r.height = v;
            EXPECT_EQ(profiles.HeightForDisplay(), CmToDisplay(v)) << flags << ' ' << v;
            profiles.SetHeightFromDisplay(v);
            EXPECT_EQ(r.height, DisplayToCm(v)) << flags << ' ' << v;
        }
    }
}
