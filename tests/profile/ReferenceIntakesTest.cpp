/*
 * Checks ReferenceIntakes, a table of recommended amounts and upper limits for each sex, age and
 * life stage read from a CSV file, and NutrientTargets, which merges that table with a user's own
 * goals. Shipped() loads the shipped file once and shares it between tests. The tests look up
 * single amounts by group and keep limits that cover only part of the intake apart from the upper
 * limit. They also feed malformed text to Parse, expecting a message that names the file and line,
 * and read a file from disk with CRLF line ends and a byte-order mark. The last two check how own
 * goals override the reference and how they are validated.
 */
#include "profile/ReferenceIntakes.h"
#include "profile/NutrientTargets.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using M = Micronutrient;
using Sex = ReferenceIntakes::Sex;
using Stage = ReferenceIntakes::LifeStage;
using Scope = ReferenceIntakes::LimitScope;

// The header the parser demands: key, kind and what a UL applies to, sixteen group columns from
// men aged 14-18 to lactation at 31-50, then a note, twenty fields in all.
const QByteArray kHeader =
    "key,kind,applies,m14-18,m19-30,m31-50,m51-70,m71+,f14-18,f19-30,f31-50,f51-70,f71+,"
    "p14-18,p19-30,p31-50,l14-18,l19-30,l31-50,note\n";
// A valid iron RDA line with empty applies and note fields, twenty fields to match the header,
// used by the malformed-file cases.
const QByteArray kIronRda = "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,9,\n";

// Loads the shipped file once, on first call, into a function-local static; a failure is reported
// as a test failure and an empty table is returned so later lookups still run.
const ReferenceIntakes& Shipped()
{
    static const ReferenceIntakes table = [] {
        QString error;
        std::optional<ReferenceIntakes> t = ReferenceIntakes::Load(ReferenceIntakes::kShippedPath, &error);
        EXPECT_TRUE(t.has_value()) << error.toStdString();
        return t.value_or(ReferenceIntakes());
    }();
    return table;
}

// gtest streams std::string, not QString.
std::string Text(const QString& s)
{
    return s.toStdString();
}

} // namespace

TEST(ReferenceIntakes, TheShippedFileLoads)
{
    QString error;
    ASSERT_TRUE(ReferenceIntakes::Load(ReferenceIntakes::kShippedPath, &error).has_value()) << Text(error);
    // This is the library's own ReferenceIntakes::Shipped(), not the test helper of the same name.
    EXPECT_EQ(ReferenceIntakes::Shipped().For(Sex::Male, 30, Stage::None)[M::Iron].recommended, 8.0);
}

// Every nutrient with a DRI has a recommended amount in every group; trans fat and caffeine have none.
TEST(ReferenceIntakes, EveryGroupHasATargetForEveryNutrientWithADri)
{
    // Builds, for each group index, a sex, age and life stage that GroupOf must map back to it:
    // below 5 men, below 10 women, below 13 pregnancy, and lactation above that.
    for (int g = 0; g < ReferenceIntakes::kGroupCount; ++g) {
        const Sex sex = g < 5 ? Sex::Male : Sex::Female;
        const Stage stage = g < 10 ? Stage::None : g < 13 ? Stage::Pregnant : Stage::Lactating;
        const int ages[] = {16, 25, 40, 60, 80};
        // Pregnancy and lactation cycle over the first three ages only, since their columns stop
        // at 31-50; g = 14 gives (14 - 10) % 3 = 1, age 25.
        const int age = ages[g < 10 ? g % 5 : (g - 10) % 3];
        ASSERT_EQ(ReferenceIntakes::GroupOf(sex, age, stage), g);
        const ReferenceIntakes::Intakes intakes = Shipped().For(sex, age, stage);
        for (int i = 0; i < kMicronutrientCount; ++i) {
            const M m = Micronutrients::At(i);
            const bool hasDri = m != M::TransFat && m != M::Caffeine;
            EXPECT_EQ(intakes[m].recommended.has_value(), hasDri) << g << " " << Text(Micronutrients::Key(m));
            if (intakes[m].recommended) {
                EXPECT_GT(*intakes[m].recommended, 0) << g << " " << Text(Micronutrients::Key(m));
            }
        }
    }
}

// One expected lookup: the group, the nutrient, the recommended amount, whether it is an AI, and
// the upper limit, with none where the table has no value.
struct TargetCase
{
    Sex sex;
    int age;
    Stage stage;
    M nutrient;
    std::optional<double> recommended;
    bool isAdequateIntake;
    std::optional<double> upperLimit;
};

TEST(ReferenceIntakes, TargetsOfTheLifeStageGroups)
{
    const auto F = Sex::Female;
    const auto Ml = Sex::Male;
    const auto N = Stage::None;
    const auto P = Stage::Pregnant;
    const auto L = Stage::Lactating;
    // Lets the rows write none for an absent amount or limit.
    const std::nullopt_t none = std::nullopt;
    const TargetCase cases[] = {
        // Iron: 8 mg for men and for women from 51, 18 mg for women 19-50, 27 mg in pregnancy.
        {Ml, 16, N, M::Iron, 11, false, 45},
        {Ml, 19, N, M::Iron, 8, false, 45},
        {Ml, 50, N, M::Iron, 8, false, 45},
        {F, 16, N, M::Iron, 15, false, 45},
        {F, 19, N, M::Iron, 18, false, 45},
        {F, 50, N, M::Iron, 18, false, 45},
        {F, 51, N, M::Iron, 8, false, 45},
        {F, 80, N, M::Iron, 8, false, 45},
        {F, 17, P, M::Iron, 27, false, 45},
        {F, 30, P, M::Iron, 27, false, 45},
        {F, 40, L, M::Iron, 9, false, 45},
        // Vitamin C.
        {Ml, 30, N, M::VitaminC, 90, false, 2000},
        {F, 30, N, M::VitaminC, 75, false, 2000},
        {F, 17, N, M::VitaminC, 65, false, 1800},
        {F, 25, P, M::VitaminC, 85, false, 2000},
        {F, 45, P, M::VitaminC, 85, false, 2000},
        {F, 25, L, M::VitaminC, 120, false, 2000},
        {F, 17, L, M::VitaminC, 115, false, 1800},
        // Calcium after the 2011 update.
        {Ml, 18, N, M::Calcium, 1300, false, 3000},
        {F, 14, N, M::Calcium, 1300, false, 3000},
        {Ml, 19, N, M::Calcium, 1000, false, 2500},
        {F, 50, N, M::Calcium, 1000, false, 2500},
        {F, 51, N, M::Calcium, 1200, false, 2000},
        {F, 70, N, M::Calcium, 1200, false, 2000},
        {Ml, 51, N, M::Calcium, 1000, false, 2000},
        {Ml, 71, N, M::Calcium, 1200, false, 2000},
        {F, 16, P, M::Calcium, 1300, false, 3000},
        {F, 35, L, M::Calcium, 1000, false, 2500},
        // Vitamin D: 15 µg to 70, 20 µg over 70.
        {Ml, 30, N, M::VitaminD, 15, false, 100},
        {Ml, 70, N, M::VitaminD, 15, false, 100},
        {Ml, 71, N, M::VitaminD, 20, false, 100},
        {F, 70, N, M::VitaminD, 15, false, 100},
        {F, 85, N, M::VitaminD, 20, false, 100},
        {F, 30, P, M::VitaminD, 15, false, 100},
        // Potassium after the 2019 update: an AI and no UL.
        {Ml, 30, N, M::Potassium, 3400, true, none},
        {Ml, 75, N, M::Potassium, 3400, true, none},
        {F, 30, N, M::Potassium, 2600, true, none},
        {Ml, 15, N, M::Potassium, 3000, true, none},
        {F, 15, N, M::Potassium, 2300, true, none},
        {F, 30, P, M::Potassium, 2900, true, none},
        {F, 30, L, M::Potassium, 2800, true, none},
        // Zinc.
        {Ml, 30, N, M::Zinc, 11, false, 40},
        {F, 30, N, M::Zinc, 8, false, 40},
        {F, 16, N, M::Zinc, 9, false, 34},
        {F, 16, P, M::Zinc, 12, false, 34},
        // Units of the keys: copper in mg, fluoride in µg, water in g.
        {Ml, 16, N, M::Copper, 0.89, false, 8},
        {F, 60, N, M::Copper, 0.9, false, 10},
        {Ml, 30, N, M::Fluoride, 4000, true, 10000},
        {F, 30, N, M::Fluoride, 3000, true, 10000},
        {Ml, 71, N, M::Phosphorus, 700, false, 3000},
        {F, 25, P, M::Phosphorus, 700, false, 3500},
        {F, 25, N, M::Choline, 425, true, 3500},
        {Ml, 30, N, M::Water, 3700, true, none},
        {F, 30, N, M::Water, 2700, true, none},
        {Ml, 30, N, M::Omega3, 1.6, true, none},
        {Ml, 60, N, M::Omega6, 14, true, none},
        {Ml, 60, N, M::VitaminB6, 1.7, false, 100},
        {F, 30, N, M::VitaminK, 90, true, none},
        // No DRI.
        {Ml, 30, N, M::TransFat, none, false, none},
        {F, 30, N, M::Caffeine, none, false, none},
        // Below 14 the 14-18 group; pregnancy over 50 the 31-50 group; a man's life stage ignored.
        {Ml, 10, N, M::Iron, 11, false, 45},
        {F, 0, N, M::Calcium, 1300, false, 3000},
        {F, 12, L, M::VitaminC, 115, false, 1800},
        {F, 52, P, M::Magnesium, 360, false, none},
        {Ml, 30, P, M::Iron, 8, false, 45},
        {Ml, 30, L, M::VitaminC, 90, false, 2000},
    };
    // Each row is checked with a label naming its group and nutrient, so one wrong amount does not
    // hide the rest.
    for (const TargetCase& c : cases) {
        const ReferenceIntakes::Intake intake = Shipped().For(c.sex, c.age, c.stage)[c.nutrient];
        const std::string what = (c.sex == Sex::Male ? "male " : "female ") + std::to_string(c.age) + " " +
                                 std::to_string(static_cast<int>(c.stage)) + " " +
                                 Text(Micronutrients::Key(c.nutrient));
        EXPECT_EQ(intake.recommended, c.recommended) << what;
        EXPECT_EQ(intake.isAdequateIntake, c.isAdequateIntake) << what;
        EXPECT_EQ(intake.upperLimit, c.upperLimit) << what;
    }
}

// ULs of supplements, synthetic forms or preformed vitamin A are kept but not checked against food.
TEST(ReferenceIntakes, LimitsOfPartOfTheIntakeAreNotCheckedAgainstFood)
{
    // A limit on part of the intake: the nutrient, the age, the amount and the part it covers.
    struct Case
    {
        M nutrient;
        int age;
        double limit;
        Scope scope;
    };
    const Case cases[] = {
        {M::Magnesium, 30, 350, Scope::Supplements}, {M::Niacin, 30, 35, Scope::Synthetic},
        {M::Niacin, 16, 30, Scope::Synthetic},       {M::Folate, 30, 1000, Scope::Synthetic},
        {M::VitaminE, 30, 1000, Scope::Synthetic},   {M::VitaminA, 30, 3000, Scope::Preformed},
        {M::VitaminA, 16, 2800, Scope::Preformed},
    };
    for (const Case& c : cases) {
        const ReferenceIntakes::Intake intake = Shipped().For(Sex::Female, c.age, Stage::None)[c.nutrient];
        const std::string what = Text(Micronutrients::Key(c.nutrient)) + " " + std::to_string(c.age);
        // Such a limit leaves upperLimit empty, so it is never compared with food; it sits in
        // partialLimit with its scope and a note.
        EXPECT_FALSE(intake.upperLimit.has_value()) << what;
        EXPECT_EQ(intake.partialLimit, c.limit) << what;
        EXPECT_EQ(intake.partialLimitScope, c.scope) << what;
        EXPECT_FALSE(intake.limitNote.isEmpty()) << what;
    }
    // Iron's UL covers the whole intake, so it has no partial limit.
    EXPECT_FALSE(Shipped().For(Sex::Male, 30, Stage::None)[M::Iron].partialLimit.has_value());
}

TEST(ReferenceIntakes, ABadFileIsRefusedNamingItsLine)
{
    const QByteArray comment = "# a comment\n";
    struct Case
    {
        QByteArray text;
        const char* message;
    };
    const Case cases[] = {
        {"", "t.csv: no header line"},
        {comment + "\n# only comments\n", "t.csv: no header line"},
        {comment + "key,kind,applies\n" + kIronRda, "t.csv, line 2: the header line should be"},
        {kIronRda, "t.csv, line 1: the header line should be"},
        {comment + kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9\n",
         "t.csv, line 3: 18 fields where the header has 20."},
        {comment + kHeader + "vitamin-x,RDA,,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\n",
         "t.csv, line 3: \"vitamin-x\" is not a nutrient key."},
        {comment + kHeader + "iron,EAR,,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\n",
         "t.csv, line 3: the kind is RDA, AI or UL, not \"EAR\"."},
        {kHeader + "iron,UL,,45,45,45,45,45,45,45,45,45,45,45,45,45,45,45,45,\n",
         "t.csv, line 2: a UL applies to total, supplements, synthetic or preformed, not \"\"."},
        {kHeader + "iron,RDA,total,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,9,\n",
         "t.csv, line 2: only a UL line says what it applies to."},
        {kHeader + kIronRda + "\n" + kIronRda, "t.csv, line 4: a second RDA or AI line for iron."},
        {kHeader + "iron,UL,total,45,45,45,45,45,45,45,45,45,45,45,45,45,45,45,45,\n"
                   "iron,UL,supplements,45,45,45,45,45,45,45,45,45,45,45,45,45,45,45,45,\n",
         "t.csv, line 3: a second UL line for iron."},
        {kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,1e3,10,9,9,\n",
         "t.csv, line 2: \"1e3\" in column 16 is not an amount"},
        {kHeader + "iron,RDA,,-11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,9,\n",
         "t.csv, line 2: \"-11\" in column 4 is not an amount"},
        {kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9, 9,\n",
         "t.csv, line 2: \" 9\" in column 19 is not an amount"},
        {kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,.9,\n",
         "t.csv, line 2: \".9\" in column 19 is not an amount"},
        {kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,9,\"open\n",
         "t.csv, line 2: a quoted field is not closed"},
        {kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,9,\"a\"b\n",
         "t.csv, line 2: a quoted field is not closed"},
        {kHeader + "iron,RDA,,11,8,8,8,8,15,18,18,8,8,27,27,27,10,9,9,\xff\n",
         "t.csv, line 2: the line is not UTF-8 text."},
    };
    // Only the start of each message is compared, so a message may go on with detail such as the
    // expected header.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(ReferenceIntakes::Parse(c.text, QStringLiteral("t.csv"), &error).has_value())
            << c.text.toStdString();
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message)))
            << Text(error) << "\n  expected: " << c.message;
    }
}

// A file of a given path: CRLF, a byte-order mark, quoted notes and empty amounts are read.
TEST(ReferenceIntakes, AFileOfAPathIsRead)
{
    // The file is written in a temporary directory that is removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("intakes.csv"));
    // Opens with a byte-order mark and a comment; the zinc UL leaves the pregnancy cells empty and
    // ends with a quoted note holding a comma and doubled quotes.
    QByteArray text = "\xEF\xBB\xBF# own\r\n" + kHeader + kIronRda +
                      "zinc,UL,total,34,40,40,40,40,34,40,40,40,40,,,,34,40,40,\"a, \"\"b\"\"\"\n";
    // Replaces each line feed with CR LF, so the parser must strip carriage returns.
    text.replace("\n", "\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
    file.close();

    QString error;
    const std::optional<ReferenceIntakes> table = ReferenceIntakes::Load(path, &error);
    ASSERT_TRUE(table.has_value()) << Text(error);
    const ReferenceIntakes::Intakes woman = table->For(Sex::Female, 40, Stage::None);
    EXPECT_EQ(woman[M::Iron].recommended, 18.0);
    EXPECT_EQ(woman[M::Zinc].upperLimit, 40.0);
    // Doubled quotes inside the quoted note read back as one, and its comma stays part of the
    // note.
    EXPECT_EQ(woman[M::Zinc].limitNote, QStringLiteral("a, \"b\""));
    // A value is absent where the file has no line or an empty cell: zinc has no RDA line, the
    // pregnancy zinc UL cells are empty, and calcium has no line at all.
    EXPECT_FALSE(woman[M::Zinc].recommended.has_value());
    EXPECT_FALSE(table->For(Sex::Female, 40, Stage::Pregnant)[M::Zinc].upperLimit.has_value());
    EXPECT_FALSE(woman[M::Calcium].recommended.has_value());

    EXPECT_FALSE(ReferenceIntakes::Load(dir.filePath(QStringLiteral("missing.csv")), &error).has_value());
    // The message names the file by its name alone, not by its full path.
    EXPECT_TRUE(error.startsWith(QStringLiteral("missing.csv: cannot be read"))) << Text(error);
}

TEST(NutrientTargets, OwnTargetAndOwnLimitOverrideTheReferenceIntakes)
{
    const ReferenceIntakes::Intakes dri = Shipped().For(Sex::Female, 30, Stage::None);
    OwnNutrientGoals own;
    own[M::Iron].target = 25;
    own[M::VitaminD].limit = 50;
    own[M::Magnesium].limit = 600; // the reference UL counts supplements only
    own[M::Potassium].target = 4700;
    own[M::Caffeine].limit = 400;
    own[M::Caffeine].shown = false;
    const NutrientTargets day = NutrientTargets::Combine(dri, own);

    // The braces give the target, whether it is an AI, whether the target is own, the limit,
    // whether the limit is own, and whether it is shown; an own target replaces the reference 18
    // mg and keeps the reference UL of 45.
    const NutrientTargets::Target iron{25, false, true, 45, false, true};
    EXPECT_EQ(day[M::Iron], iron);
    const NutrientTargets::Target vitaminD{15, false, false, 50, true, true};
    EXPECT_EQ(day[M::VitaminD], vitaminD);
    // Magnesium's reference holds only a supplements limit, so the own 600 becomes its upper limit
    // beside the reference target of 310.
    const NutrientTargets::Target magnesium{310, false, false, 600, true, true};
    EXPECT_EQ(day[M::Magnesium], magnesium);
    // An own target drops the AI mark: potassium's reference 2600 is an AI, yet the combined 4700
    // is not.
    const NutrientTargets::Target potassium{4700, false, true, std::nullopt, false, true};
    EXPECT_EQ(day[M::Potassium], potassium);
    // Caffeine has no reference amount, so only its own limit and the hidden flag appear.
    const NutrientTargets::Target caffeine{std::nullopt, false, false, 400, true, false};
    EXPECT_EQ(day[M::Caffeine], caffeine);
    // Without own goals every nutrient follows the reference intakes.
    const NutrientTargets plain = NutrientTargets::Combine(dri, OwnNutrientGoals());
    for (int i = 0; i < kMicronutrientCount; ++i) {
        const M m = Micronutrients::At(i);
        EXPECT_EQ(plain[m].target, dri[m].recommended) << i;
        EXPECT_EQ(plain[m].isAdequateIntake, dri[m].isAdequateIntake) << i;
        EXPECT_EQ(plain[m].upperLimit, dri[m].upperLimit) << i;
        EXPECT_TRUE(plain[m].shown) << i;
        EXPECT_FALSE(plain[m].ownTarget || plain[m].ownLimit) << i;
    }
    // Water follows its reference AI of 2700, in grams.
    EXPECT_EQ(plain[M::Water].target, 2700.0);
    EXPECT_TRUE(plain[M::Water].isAdequateIntake);
}

TEST(NutrientTargets, OwnGoalsAreChecked)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        std::optional<double> target;
        std::optional<double> limit;
        const char* message; // empty when taken
    };
    // An empty message means the goal is taken: a target equal to its limit, or both at zero, is
    // taken; NaN and infinity are refused like negative numbers.
    const Case cases[] = {
        {std::nullopt, std::nullopt, ""},
        {0, 0, ""},
        {8, 45, ""},
        {45, 45, ""},
        {-1, std::nullopt, "The target for Iron must be a number of at least 0."},
        {nan, std::nullopt, "The target for Iron must be a number of at least 0."},
        {std::nullopt, -0.5, "The limit for Iron must be a number of at least 0."},
        {std::nullopt, std::numeric_limits<double>::infinity(),
         "The limit for Iron must be a number of at least 0."},
        {20, 10, "The limit for Iron must not be below its target."},
    };
    for (const Case& c : cases) {
        QString error;
        const bool taken =
            NutrientTargets::CheckOwn(M::Iron, OwnNutrientGoal{c.target, c.limit, true}, &error);
        // The error text must stay empty whenever the goal is taken.
        EXPECT_EQ(taken, *c.message == '\0') << c.message;
        EXPECT_EQ(error, QString::fromUtf8(c.message));
    }
}
