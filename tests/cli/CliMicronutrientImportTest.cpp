// The import of a file of foods' micronutrients from the command line.
#include "storage/CFoodMicronutrientsTable.h"
#include "support/CliFixture.h"

#include <QFile>

namespace {

class CliMicronutrientImportTest : public CliTest
{
protected:
    QString Write(const QByteArray& lines)
    {
        QByteArray header = "id";
        for (int i = 0; i < kMicronutrientCount; ++i)
            header += ',' + Micronutrients::Key(Micronutrients::At(i)).toLatin1();
        const QString path = m_home.filePath(QStringLiteral("amounts.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(header + '\n' + lines);
        return path;
    }

    MicronutrientValues Stored(quint32 food)
    {
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        return store ? CFoodMicronutrientsTable(*store).Load(food) : MicronutrientValues();
    }
};

// 26 empty fields after calcium and copper: every other amount unknown.
const QByteArray kRest = QByteArray(26, ',');

} // namespace

TEST_F(CliMicronutrientImportTest, AFileOfTheFormatGivesTheAmountsOfFoodsThatExist)
{
    const Result r =
        Cli({QStringLiteral("import"), Write("7,24.5,0.25" + kRest + "\n99,1,1" + kRest + "\n")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("0 foods added, 1 updated, 1 skipped\n"));
    MicronutrientValues expected;
    expected[Micronutrient::Calcium] = 24.5;
    expected[Micronutrient::Copper] = 0.25;
    EXPECT_EQ(Stored(7), expected);
    EXPECT_TRUE(Stored(99).IsEmpty());

    // A bad line is told and nothing of the file is kept, the lines before it neither.
    const Result bad = Cli({QStringLiteral("import"), Write("8,3" + kRest + ",\n7,x" + kRest + ",\n")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Line 3: the calcium amount \"x\" is not a number")))
        << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Nothing of the file was imported.")))
        << bad.err.toStdString();
    EXPECT_EQ(bad.out, QStringLiteral("0 foods added, 0 updated, 0 skipped\n"));
    EXPECT_EQ(Stored(7), expected);
    EXPECT_TRUE(Stored(8).IsEmpty());

    // A file of some columns sets those and keeps the others; an empty field makes one unknown.
    const QString some = m_home.filePath(QStringLiteral("some.csv"));
    QFile f(some);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("id,caffeine,copper\n7,5,\n");
    f.close();
    ASSERT_EQ(Cli({QStringLiteral("import"), some}).code, 0);
    expected[Micronutrient::Caffeine] = 5.0;
    expected[Micronutrient::Copper].reset();
    EXPECT_EQ(Stored(7), expected);

    // A line of the nutrient database makes its food anew: the amounts stored for its id go.
    const QString food = m_home.filePath(QStringLiteral("food.csv"));
    QFile g(food);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("h\n7,Drinks,Mine,My smoothie,50,1,1,0,0,0,10,8,0,0,1,5,100,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
    g.close();
    const Result anew = Cli({QStringLiteral("import"), food});
    ASSERT_EQ(anew.code, 0) << anew.err.toStdString();
    EXPECT_EQ(anew.out, QStringLiteral("0 foods added, 1 updated, 0 skipped\n"));
    EXPECT_TRUE(Stored(7).IsEmpty());
}

// A day's vitamins and minerals against the profile's reference intakes: each amount from the
// meals that know it, the known share of the day's energy, and a food's amounts per 100 g.
TEST_F(CliMicronutrientImportTest, ADaysAmountsTargetsAndKnownShare)
{
    // Bread knows calcium and iron, the apple calcium and vitamin C (a file of three columns).
    const QString path = m_home.filePath(QStringLiteral("some.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("id,calcium,iron,vitamin-c\n7,20,2.5,\n8,6,,4.6\n");
    f.close();
    ASSERT_EQ(Cli({QStringLiteral("import"), path}).code, 0);
    for (const char* args : {"profile new Anna", "profile set --sex female --age 30",
                             "meal add --date 2026-12-09 --food 7 --serving slice", // 40 g, 100 kcal
                             "meal add --date 2026-12-09 --food 8 --grams 150"}) {  // 78 kcal
        const Result r = Cli(Words(args));
        ASSERT_EQ(r.code, 0) << args << ": " << r.err.toStdString();
    }
    const Result food = Cli(Words("food nutrients 7"));
    ASSERT_EQ(food.code, 0) << food.err.toStdString();
    EXPECT_TRUE(food.out.startsWith(QStringLiteral("nutrient\tamount\tunit\ncalcium\t20\tmg\n")))
        << food.out.toStdString();
    EXPECT_TRUE(food.out.contains(QStringLiteral("\niron\t2.5\tmg\n")));
    EXPECT_TRUE(food.out.contains(QStringLiteral("\nvitamin-c\t\tmg\n"))) << "unknown is no 0";

    const Result day = Cli(Words("day nutrients --date 2026-12-09"));
    ASSERT_EQ(day.code, 0) << day.err.toStdString();
    const QStringList lines = day.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + kMicronutrientCount);
    EXPECT_EQ(lines[0], QStringLiteral("nutrient\tamount\tunit\ttarget\tupper_limit\tpercent\tknown"));
    const struct
    {
        const char* line;
    } expected[] = {
        // 8 + 9 mg of calcium, known for all 178 kcal; a woman of 30: 1000 mg, at most 2500 mg.
        {"calcium\t17.00\tmg\t1000.00\t2500.00\t1.7\t100.0"},
        // 1 mg of iron from the bread's 100 kcal of 178.
        {"iron\t1.00\tmg\t18.00\t45.00\t5.6\t56.2"},
        {"vitamin-c\t6.90\tmg\t75.00\t2000.00\t9.2\t43.8"},
        // Known by no meal: no amount, no percent.
        {"zinc\t\tmg\t8.00\t40.00\t\t0.0"},
        {"caffeine\t\tmg\t\t\t\t0.0"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(lines.contains(QString::fromUtf8(e.line))) << e.line << "\n" << day.out.toStdString();

    // The reference intakes begin at 14 years: a child's day has amounts and no targets.
    ASSERT_EQ(Cli(Words("profile set --age 10")).code, 0);
    EXPECT_TRUE(Cli(Words("day nutrients --date 2026-12-09"))
                    .out.contains(QStringLiteral("\ncalcium\t17.00\tmg\t\t\t\t100.0\n")));
    ASSERT_EQ(Cli(Words("profile set --age 30")).code, 0);

    // A day without meals: every amount unknown, the targets all the same.
    const Result empty = Cli(Words("day nutrients --date 2026-12-08"));
    EXPECT_TRUE(empty.out.contains(QStringLiteral("\ncalcium\t\tmg\t1000.00\t2500.00\t\t0.0\n")))
        << empty.out.toStdString();
}
