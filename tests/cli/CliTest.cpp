/*
 * Runs the command-line program through the fixture's Cli, which gives back its exit code,
 * standard output and standard error; Words turns one string into the argument list. Most tests
 * make a profile first, because diary commands fail with exit code 1 until one is open. Usage
 * errors end with exit code 2 and other failures, such as a missing food or file, with 1, and
 * refused commands must leave standard output empty. StoreBytes snapshots the store file, so a
 * refusal can be shown to have written nothing. Entries given no --time get the clock's 13:45,
 * which several expected rows rely on.
 */
#include "support/CliFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

TEST_F(CliTest, ADayFromProfileToEntries)
{
    // Profile ids count up from 1. "profile open 1" makes the first profile the open one again.
    EXPECT_EQ(Cli(Words("profile new Anna")).out, QStringLiteral("1\n"));
    EXPECT_EQ(Cli(Words("profile new Ben")).out, QStringLiteral("2\n"));
    EXPECT_EQ(Cli(Words("profile open 1")).code, 0);
    EXPECT_EQ(Cli(Words("profile list")).out, QStringLiteral("id\topen\tname\n1\tyes\tAnna\n2\tno\tBen\n"));

    EXPECT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7 --time 08:05")).code, 0);
    // 1.5 × the 40 g slice gives 60 g.
    EXPECT_EQ(
        Cli(Words("meal add --date 2026-12-09 --food 7 --servings 1.5 --serving slice --time 12:30")).code,
        0);
    EXPECT_EQ(Cli(Words("meal add --date 2026-12-09 --food 8 --grams 150")).code, 0);
    EXPECT_EQ(Cli(Words("exercise add --date 2026-12-09 --activity 0 --minutes 30 --time 07:00")).code, 0);
    EXPECT_EQ(Cli(Words("weight set --date 2026-12-09 70kg")).code, 0);

    const Result day = Cli(Words("day show --date 2026-12-09"));
    ASSERT_EQ(day.code, 0) << day.err.toStdString();
    const QStringList lines = day.out.split(QLatin1Char('\n'));
    // 40 g + 60 g of bread, 150 g of apple.
    EXPECT_EQ(lines[0], QStringLiteral("2026-12-09  Anna"));
    // 100 g of bread at 100 kcal per 40 g slice is 250 kcal; with 78 kcal for 150 g of apple, the
    // total is 328.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Cals:             328 /  1991")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Prot:               8 g   100 %")))
        << lines[2].toStdString();
    // 70 kg shows as 154.3 lbs.
    EXPECT_EQ(lines[6], QStringLiteral("Weight:         154.3 lbs"));
    EXPECT_EQ(lines[8].split(QLatin1Char('\t')).size(), 15);
    // Latest first; the apple was eaten at the clock's 13:45.
    EXPECT_EQ(lines[9].split(QLatin1Char('\t')).mid(0, 5),
              (QStringList{"13:45", "Apple", "  78.0", "  1.00 x  150.0 g", " 150.0"}));
    EXPECT_EQ(lines[10].split(QLatin1Char('\t')).mid(0, 5),
              (QStringList{"12:30", "Rye bread", " 150.0", "  1.50 x slice", "  60.0"}));
    EXPECT_EQ(lines[11].split(QLatin1Char('\t')).mid(0, 5),
              (QStringList{"08:05", "Rye bread", " 100.0", "  1.00 x slice", "  40.0"}));
    // The exercise row shows its energy as a negative figure and "-" where a food shows grams.
    EXPECT_EQ(lines[12].split(QLatin1Char('\t')).mid(0, 5),
              (QStringList{"07:00", "Running 12 min/mile", "-294.0", "30 minutes", "-"}));
}

TEST_F(CliTest, WrongArgumentsWriteNothing)
{
    EXPECT_EQ(Cli(Words("profile new Anna")).code, 0);
    // The snapshot is taken after the profile exists, so the comparison at the end covers only the
    // refused commands.
    const QByteArray before = StoreBytes();
    // Well-formed arguments that name a food or profile the store lacks end with 1, and everything
    // malformed ends with 2. For "meal quick" one message covers 0, words, nan and figures that
    // are too large.
    const struct
    {
        const char* args;
        int code;
        const char* message;
    } cases[] = {
        {"", 2, "no command"},
        {"meal remove", 2, "unknown command"},
        {"meal add --food 7 --date tomorrow", 2, "--date must be a date"},
        {"meal add --date 2026-02-30 --food 7", 2, "--date must be a date"},
        {"meal add --date 2026-12-09 --food 7 --time 25:00", 2, "--time must be"},
        {"meal add --date 2026-12-09 --food 7 --grams -5", 2, "--grams must be"},
        {"meal add --date 2026-12-09 --food 7 --servings 0", 2, "--servings must be"},
        {"meal add --date 2026-12-09 --food 7 --colour red", 2, "--colour is not an option"},
        {"meal add --date 2026-12-09 --food 99", 1, "no food with the id 99"},
        {"meal add --date 2026-12-09 --food 7 --serving cup", 2, "has no serving size \"cup\""},
        {"exercise add --date 2026-12-09 --activity 68 --minutes 30", 2, "--activity must be"},
        {"exercise add --date 2026-12-09 --activity 3 --minutes half", 2, "--minutes must be"},
        {"weight set --date 2026-12-09 heavy", 2, "WEIGHT must be a weight from 0 to 999999 lbs"},
        {"meal quick --date 2026-12-09", 2, "--kcal is missing."},
        {"meal quick --kcal 0", 2, "The energy must be a number of kcal from 1 to 999999."},
        {"meal quick --kcal many", 2, "The energy must be a number of kcal from 1 to"},
        {"meal quick --kcal 1000000", 2, "The energy must be a number of kcal from 1 to"},
        {"meal quick --kcal nan", 2, "The energy must be a number of kcal from 1 to"},
        {"meal quick --kcal 500 --protein -1", 2, "The protein must be a number of grams from 0 to 999999."},
        {"meal quick --kcal 500 --fat lots", 2, "The fat must be a number of grams"},
        {"meal quick --kcal 500 --carbs 1e7", 2, "The carbohydrate must be a number of grams"},
        {"meal quick --kcal 500 --date 2026-13-01", 2, "--date must be a date"},
        {"meal quick --kcal 500 --time 24:00", 2, "--time must be"},
        {"meal quick --kcal 500 --grams 5", 2, "--grams is not an option"},
        {"profile open 5", 1, "no profile with the id 5"},
        {"profile new", 2, "profile new takes one argument: NAME"},
        // Beyond the dialogs' ranges: the day's sums would overflow to inf and nan.
        {"meal add --date 2026-12-09 --food 7 --grams 1e308", 2, "--grams must be"},
        {"meal add --date 2026-12-09 --food 7 --grams 1000000", 2, "--grams must be"},
        {"meal add --date 2026-12-09 --food 7 --servings 1e300", 2, "--servings must be"},
        {"exercise add --date 2026-12-09 --activity 3 --minutes 4294967295", 2, "--minutes must be"},
        {"profile new NameOfSixtyFiveCharactersXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 2,
         "at most 64 characters"},
    };
    // Words("") gives no arguments at all, which is the "no command" case.
    for (const auto& c : cases) {
        const Result r = Cli(Words(c.args));
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.args << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args;
    }
    EXPECT_EQ(StoreBytes(), before);
}

TEST_F(CliTest, DiaryCommandsNeedAnOpenProfile)
{
    // No profile is made in this test, so "day show" fails with exit code 1.
    const Result r = Cli(Words("day show"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("No profile is open"))) << r.err.toStdString();
}

TEST_F(CliTest, DataCommands)
{
    const QString file = m_home.filePath(QStringLiteral("import.csv"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Food 7 already exists in the fixture, so it is updated, and food 9 is new, so it is added.
    // Row 10 differs from the apple row, apart from its name, only by a 0 where that row has 100,
    // and it is skipped: 1, 1 and 1.
    f.write(
        "h\n7,Bakery,Bread,Rye bread,250,8,1,0,0,0,48,4,0,0,6,600,100,slice,40,,0,,0,,0,,0,,0,,0,,0,,0,,0\n"
        "9,Fruit,Fresh,Apple,52,0,0,0,0,0,14,10,0,0,2,1,100,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0\n"
        "10,Fruit,Fresh,Bad,52,0,0,0,0,0,14,10,0,0,2,1,0,,0,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
    f.close();
    Result r = Cli({QStringLiteral("import"), file});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("1 foods added, 1 updated, 1 skipped\n"));
    r = Cli({QStringLiteral("import"), m_home.filePath(QStringLiteral("none.csv"))});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Error opening the file"))) << r.err.toStdString();

    // Backup reports on standard error, not standard output.
    EXPECT_EQ(Cli(Words("backup")).err, QStringLiteral("Backup is finished!\n"));
    EXPECT_TRUE(QFile::exists(m_home.filePath(QStringLiteral("Documents/ZELFood.bck"))));
    EXPECT_EQ(Cli(Words("restore-nutrients --yes")).code, 0);
    EXPECT_EQ(Cli(Words("restore --yes")).err, QStringLiteral("Restore is finished!\n"));
    // Removing one set file makes the next restore fail with exit code 1.
    QFile::remove(m_home.filePath(QStringLiteral("Documents/ZELTree.bck")));
    r = Cli(Words("restore --yes"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Restore failed!")));
    EXPECT_EQ(Cli(Words("check")).out, QStringLiteral("The databases are in the current format.\n"));
    EXPECT_EQ(Cli(Words("check extra")).code, 2);
}

TEST_F(CliTest, ReportAndExport)
{
    // These setup results are not checked; if one of them failed, the report assertions below
    // fail.
    Cli(Words("profile new Anna"));
    Cli(Words("meal add --date 2026-12-07 --food 7 --grams 200"));
    Cli(Words("meal add --date 2026-12-08 --food 8 --grams 100"));
    // 200 g of bread at 250 kcal per 100 g plus 100 g of apple at 52 gives 552. The report has two
    // title lines and twelve nutrient rows.
    Result r = Cli(Words("report --from 2026-12-07 --to 2026-12-08 --type 1"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 + 12);
    EXPECT_EQ(lines[0],
              QStringLiteral("Nutrient values - totals for period  12-07-2026 to 12-08-2026 (2 days)"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Calories (kcal)\t 552.0\t"))) << lines[2].toStdString();

    const QString file = m_home.filePath(QStringLiteral("report.csv"));
    r = Cli({QStringLiteral("export-report"), QStringLiteral("--from"), QStringLiteral("2026-12-07"),
             QStringLiteral("--to"), QStringLiteral("2026-12-08"), file});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> csv = f.readAll().split('\n');
    // CSV row 4 is the first entry row: the bread at the clock's 13:45.
    EXPECT_TRUE(csv[4].startsWith("12-07-2026,13:45,Rye bread,  1.00 x  200.0 g,200,500,0,16,"))
        << csv[4].toStdString();

    // The foods that gave the energy, most first; the total as the totals report has it.
    Cli(Words("meal add --date 2026-12-08 --food 7 --grams 20"));
    // 20 more grams of bread add 50 kcal, so the bread totals 550 and the apple 52, together 602:
    // 550/602 = 91.4 % and 52/602 = 8.6 %. times counts entries, 2 for the bread.
    r = Cli(Words("report --from 2026-12-07 --to 2026-12-08 --sources energy"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("id\tfood\tamount\tunit\tshare\ttimes\n"
                                    "7\tRye bread\t550.0\tkcal\t91.4\t2\n"
                                    "8\tApple\t52.0\tkcal\t8.6\t1\n"));

    // The printable report: a PDF with the profile, the period and each day's total.
    const QString pdf = m_home.filePath(QStringLiteral("report.pdf"));
    r = Cli({QStringLiteral("report-pdf"), QStringLiteral("--from"), QStringLiteral("2026-12-07"),
             QStringLiteral("--to"), QStringLiteral("2026-12-08"), pdf});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) must be installed";
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pages.contains(QStringLiteral("Profile: Anna")));
    EXPECT_TRUE(pages.contains(QStringLiteral("Period: 12-07-2026 to 12-08-2026 (2 days)")));
    EXPECT_EQ(pages.count(QStringLiteral("Total of the day")), 2);
    EXPECT_EQ(pages.count(QLatin1Char('\f')), 3) << "a first page and one page a day";
    // A directory that does not exist makes the write fail with exit code 1.
    r = Cli({QStringLiteral("report-pdf"), QStringLiteral("--from"), QStringLiteral("2026-12-07"),
             QStringLiteral("--to"), QStringLiteral("2026-12-08"),
             m_home.filePath(QStringLiteral("none/r.pdf"))});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("The report could not be written to"))) << r.err.toStdString();

    // The weight and its trend, day by day in the profile's units, on over a day without a weight.
    Cli(Words("weight set --date 2026-12-07 80kg"));
    Cli(Words("weight set --date 2026-12-09 90kg"));
    // 80 kg and 90 kg show as 176.37 and 198.41 lbs. The trend moves a tenth of the way to each
    // new weight, 176.37 + 22.04 / 10 ≈ 178.57, and carries over days without one. The day before
    // the first weight has no trend.
    r = Cli(Words("weight trend --from 2026-12-06 --to 2026-12-10"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("date\tweight\ttrend\tunit\n"
                                    "2026-12-06\t\t\tlbs\n"
                                    "2026-12-07\t176.37\t176.37\tlbs\n"
                                    "2026-12-08\t\t176.37\tlbs\n"
                                    "2026-12-09\t198.41\t178.57\tlbs\n"
                                    "2026-12-10\t\t178.57\tlbs\n"));

    // Wrong periods, types and nutrients are usage errors.
    for (const char* bad :
         {"report --from 2026-12-07", "report --from 2026-12-07 --to 2026-12-08 --type 3",
          "report --from 2026-12-07 --to 2026-12-08 --sources salt",
          "report --from 2026-12-07 --to 2026-12-08 --sources fat --type 1", "weight trend --from 2026-12-07",
          "export-report --from 2026-12-07 --to 2026-12-08"}) {
        EXPECT_EQ(Cli(Words(bad)).code, 2) << bad;
    }
}

TEST_F(CliTest, QuickAddLogsAMealByItsEnergy)
{
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    const QStringList dinner =
        Words("meal quick --date 2026-12-09 --kcal 640 --protein 22 --fat 25.5 --carbs 70 "
              "--time 19:30 --label")
        << QStringLiteral("Burrito at Casa Verde");
    // The first entry in the store gets id 1, printed alone on standard output.
    const Result first = Cli(dinner);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QStringLiteral("1\n")) << "the entry's id";
    // Without a label or a date: today, at the clock's time, named by its energy.
    const Result snack = Cli(Words("meal quick --kcal 180"));
    ASSERT_EQ(snack.code, 0) << snack.err.toStdString();
    EXPECT_EQ(snack.out, QStringLiteral("2\n"));
    // The same figures and label again: the same food.
    ASSERT_EQ(Cli(dinner).code, 0);

    const Result day = Cli(Words("day show --date 2026-12-09"));
    ASSERT_EQ(day.code, 0) << day.err.toStdString();
    const QStringList lines = day.out.split(QLatin1Char('\n'));
    // 640 + 180 + 640 = 1460 kcal, and 22 × 2 = 44 g of protein.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Cals:            1460 /"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Prot:              44 g"))) << lines[2].toStdString();
    EXPECT_TRUE(
        day.out.contains(QStringLiteral("13:45\tQuick add, 180 kcal\t 180.0\t  1.00 x serving\t 100.0")))
        << day.out.toStdString();
    // Both dinner entries appear, each as one serving of 100 g.
    EXPECT_EQ(day.out.count(QStringLiteral("19:30\tBurrito at Casa Verde\t 640.0\t  1.00 x serving\t 100.0")),
              2)
        << day.out.toStdString();
    const Result entries = Cli(Words("entry list --date 2026-12-09"));
    EXPECT_EQ(entries.out.count(QStringLiteral("Burrito at Casa Verde")), 2) << entries.out.toStdString();

    // One food per figures, in the folder "Quick add", with one serving of 100 g.
    const Result found = Cli(Words("food search burrito"));
    // A single result line shows that the repeated dinner reused its food.
    ASSERT_EQ(found.out.count(QLatin1Char('\n')), 2) << "a header and the food: " << found.out.toStdString();
    const QString foodId = found.out.section(QLatin1Char('\n'), 1).section(QLatin1Char('\t'), 0, 0);
    // Quick-add foods have ids of at least 100000.
    EXPECT_GE(foodId.toUInt(), 100000u);
    const Result shown = Cli(QStringList{QStringLiteral("food"), QStringLiteral("show"), foodId});
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Quick add"))) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("serving"))) << shown.out.toStdString();

    // A refused figure: one line that says why, the usage after it, and nothing written.
    const QByteArray before = StoreBytes();
    const Result refused = Cli(Words("meal quick --kcal -40"));
    EXPECT_EQ(refused.code, 2);
    // Only the first line of standard error is compared; the usage text follows it.
    EXPECT_EQ(refused.err.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("vellamo-cli: The energy must be a number of kcal from 1 to 999999."));
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(StoreBytes(), before);
}
