/*
 * Tests of vellamo-cli on a data folder's first use, and of the date forms that every dated verb
 * accepts. CliFirstStepsTest adds CliIn, which runs the binary with VELLAMO_HOME set to a chosen
 * folder, and static helpers that open that folder's record store directly, either to create it
 * with an empty food table or to count its foods. The tests on m_other check when the default
 * nutrient database is imported into the store, and that a failed import is reported and leaves
 * the table empty. The tests on the fixture's own folder run each dated verb through every form in
 * kDates, then check that malformed, reversed and out-of-range dates give exit code 2 with nothing
 * on standard output; where StoreBytes is compared before and after, they also show that nothing
 * was written.
 */
#include "platform/DataFolders.h"
#include "support/CliFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace {

// vellamo-cli on a data folder of the test's own, with the fixture's clock.
class CliFirstStepsTest : public CliTest
{
protected:
    // Same environment and clock as the fixture's Cli, but with the given home; if the process
    // does not finish within 60 s, the result is an empty Result.
    Result CliIn(const QString& home, const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("VELLAMO_HOME"), home);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A data file whose food table is empty, as a profile made before any food was looked at.
    static void MakeEmptyStore(const QString& home)
    {
        // Opening the store at the home's path leaves a data file whose food table is empty; a
        // failed ASSERT here returns only from this helper, not from the test.
        ASSERT_TRUE(RecordStore::Open(DataFolders::ForHome(home).StorePath(), nullptr, nullptr));
    }

    static quint32 FoodCount(const QString& home)
    {
        // The store is opened directly rather than through the CLI; a store that cannot be opened
        // counts as 0 foods.
        auto store = RecordStore::Open(DataFolders::ForHome(home).StorePath(), nullptr, nullptr);
        return store ? CFoodTable(*store).Count() : 0;
    }

    // A second data folder, separate from the one Cli uses, created empty for each test.
    QTemporaryDir m_other;
};

TEST_F(CliFirstStepsTest, AFreshDataFolderSearchesTheDefaultDatabaseAndMakesNothing)
{
    const Result r = CliIn(m_other.path(), Words("food search banana"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The second line of output is the first result row, and its second tab field is the food
    // name.
    EXPECT_EQ(r.out.section(QLatin1Char('\n'), 1, 1).section(QLatin1Char('\t'), 1, 1),
              QStringLiteral("Bananas, raw"))
        << r.out.toStdString();
    // Exactly one line of standard error is expected: the notice that the default database is
    // being imported.
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("importing the default nutrient database")))
        << r.err.toStdString();
    // The search reads the default database without creating the data folder or file.
    EXPECT_TRUE(QDir(m_other.path()).isEmpty()) << "a look makes no folder or file";
}

TEST_F(CliFirstStepsTest, AnEmptyFoodTableIsFilledOnceByTheVerbsThatNeedFoods)
{
    // Unlike the previous test, a data file already exists here, but its food table is empty.
    MakeEmptyStore(m_other.path());
    const QString home = m_other.path();
    ASSERT_EQ(CliIn(home, Words("profile new Anna")).code, 0);
    // Making a profile needs no foods, so the table stays empty.
    EXPECT_EQ(FoodCount(home), 0u) << "only verbs that need foods import them";
    // Food 9040 exists only once the default database is in the store, so this meal add is what
    // triggers the import, shown by its one line of standard error.
    Result r = CliIn(home, Words("meal add --date 2026-12-09 --food 9040 --time 10:00"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    // More than 7000 rows shows that the whole database was imported, not just the food that was
    // asked for.
    EXPECT_GT(FoodCount(home), 7000u);
    r = CliIn(home, Words("food show 9040"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Name:\tBananas, raw\n"))) << r.out.toStdString();
    // A second verb that needs foods prints nothing on standard error, because the table is no
    // longer empty and no second import happens.
    EXPECT_TRUE(r.err.isEmpty()) << "imported once: " << r.err.toStdString();
    EXPECT_TRUE(CliIn(home, Words("entry list")).out.contains(QStringLiteral("\tBananas, raw\t")));
}

TEST_F(CliFirstStepsTest, AQuickMealOnAnEmptyFoodTableLeavesRoomForTheDefaultDatabase)
{
    MakeEmptyStore(m_other.path());
    const QString home = m_other.path();
    ASSERT_EQ(CliIn(home, Words("profile new Anna")).code, 0);
    // A quick meal needs no food from the database and is stored while the food table is still
    // empty.
    ASSERT_EQ(CliIn(home, Words("meal quick --kcal 300")).code, 0);
    const Result r = CliIn(home, Words("food search banana"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The search still imports the database and lists Bananas, raw under its database id 9040 as
    // the first result.
    EXPECT_TRUE(r.out.section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("9040\tBananas, raw\t")))
        << r.out.toStdString();
}

TEST_F(CliFirstStepsTest, AFailedImportOfTheDefaultDatabaseIsToldAndKeepsNothing)
{
    // Each case damages the default database file in its own way and gives the text that standard
    // error must contain.
    const struct
    {
        const char* name;
        std::function<void(const QString& csv)> spoil;
        const char* message;
    } cases[] = {
        {"a folder where the file should be", [](const QString& csv) { ASSERT_TRUE(QDir().mkpath(csv)); },
         "cannot be read"},
        {"a file that ends in a field too long to read",
         [](const QString& csv) {
             // The database's folder may not exist yet in a fresh home, so it is created before
             // the file is written.
             ASSERT_TRUE(QDir().mkpath(QFileInfo(csv).absolutePath()));
             QFile f(csv);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // A valid header and one valid row, so the reader gets past the start before it
             // reaches the bad field.
             f.write(
                 "id,group,subgroup,name,energy_kcal,protein_g,fat_g,saturates_g,monounsaturates_g,"
                 "polyunsaturates_g,carbohydrate_g,sugar_g,alcohol_g,cholesterol_mg,fiber_g,sodium_mg,"
                 "reference_weight_g,serving_1,serving_1_g,serving_2,serving_2_g,serving_3,serving_3_g,"
                 "serving_4,serving_4_g,serving_5,serving_5_g,serving_6,serving_6_g,serving_7,serving_7_g,"
                 "serving_8,serving_8_g,serving_9,serving_9_g,serving_10,serving_10_g\n"
                 "9040,Fruits,Bananas,\"Bananas, raw\",89,1.09,0.33,0.112,0.032,0.073,22.84,12.23,0,0,2.6,"
                 "1,100,1 medium,118,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
             // 2 MiB of 'x' with no comma or newline, so the file ends in one field the reader
             // stops on.
             f.write(QByteArray(2 * 1024 * 1024, 'x'));
         },
         "stopped"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        // The path the CLI reads the default database from, worked out for this home the same way
        // the CLI does.
        const QString path = DataFolders::ForHome(home.path()).DefaultNutrientDatabasePath();
        MakeEmptyStore(home.path());
        ASSERT_EQ(CliIn(home.path(), Words("profile new Anna")).code, 0);
        // Clears any file at that path so that spoil starts from nothing.
        QFile::remove(path);
        c.spoil(path);
        // Every verb that needs foods must fail with 1, print nothing to standard output, and
        // leave the food table empty, one run after another.
        for (const char* verb :
             {"food search banana", "food show 9040", "meal add --date 2026-12-09 --food 9040"}) {
            const Result r = CliIn(home.path(), Words(verb));
            EXPECT_EQ(r.code, 1) << c.name << ", " << verb;
            EXPECT_TRUE(r.out.isEmpty()) << c.name << ", " << verb << ": " << r.out.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message)))
                << c.name << ", " << verb << ": " << r.err.toStdString();
            EXPECT_EQ(FoodCount(home.path()), 0u) << c.name << ", " << verb;
        }
        // entry list still works and shows only its header: the failed meal add wrote no entry.
        EXPECT_EQ(CliIn(home.path(), Words("entry list")).out.count(QLatin1Char('\n')), 1)
            << c.name << ": the header alone";
    }
}

} // namespace

namespace {

// The forms a date takes, on the fixture's clock (2026-12-09), each with the day it means.
const struct
{
    const char* option; // as typed after the verb; empty: no --date
    // The day the option resolves to; for example -365 from 2026-12-09 is 2025-12-09, since 2026
    // has 365 days, and -0 is today.
    const char* day;
} kDates[] = {
    {"", "2026-12-09"},
    {"--date today", "2026-12-09"},
    {"--date yesterday", "2026-12-08"},
    {"--date -1", "2026-12-08"},
    {"--date=-3", "2026-12-06"},
    {"--date -0", "2026-12-09"},
    {"--date -365", "2025-12-09"},
    {"--date 2026-11-30", "2026-11-30"},
};

TEST_F(CliFirstStepsTest, EveryVerbOnADayTakesTodayByDefaultAndRelativeDates)
{
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    for (const auto& d : kDates) {
        const QString on = QString::fromLatin1(d.option);
        const QString day = QString::fromLatin1(d.day);
        // Builds "verb date-option rest" and drops empty words, so the case with no option adds no
        // argument at all.
        const auto run = [&](const QString& verb, const QString& rest = QString()) {
            return Cli((verb + QLatin1Char(' ') + on + QLatin1Char(' ') + rest)
                           .split(QLatin1Char(' '), Qt::SkipEmptyParts));
        };
        // Lists the day by its explicit date, which checks that the relative form landed on the
        // right day.
        const auto listOfDay = [&] { return Cli(Words("entry list --date") << day).out; };
        SCOPED_TRACE(d.option);

        Result r = run(QStringLiteral("meal add"), QStringLiteral("--food 7 --time 08:00"));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QString meal = r.out.trimmed();
        EXPECT_TRUE(listOfDay().contains(meal + QStringLiteral("\t08:00\tmeal\tRye bread\t")))
            << meal.toStdString();

        r = run(QStringLiteral("exercise add"), QStringLiteral("--activity 0 --minutes 10 --time 07:00"));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QString run10 = r.out.trimmed();
        EXPECT_TRUE(listOfDay().contains(run10 + QStringLiteral("\t07:00\t")));

        r = run(QStringLiteral("meal quick"), QStringLiteral("--kcal 100 --time 09:00"));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(listOfDay().contains(r.out.trimmed() + QStringLiteral("\t09:00\t")));

        // entry list with the date form must match the same day given as YYYY-MM-DD.
        EXPECT_EQ(run(QStringLiteral("entry list")).out, listOfDay());
        r = run(QStringLiteral("day show"));
        // day show starts with the resolved date followed by the profile name.
        EXPECT_TRUE(r.out.startsWith(day + QStringLiteral("  Anna\n"))) << r.out.toStdString();

        // 71 kg is shown in pounds: 71 × 2.20462 ≈ 156.53, shown as 156.5.
        ASSERT_EQ(run(QStringLiteral("weight set"), QStringLiteral("71kg")).code, 0);
        EXPECT_TRUE(
            Cli(Words("day show --date") << day).out.contains(QStringLiteral("Weight:         156.5 lbs")));

        // Here the date form chooses the source day of the copy, and the target is a fixed date.
        r = run(QStringLiteral("entry copy"), QStringLiteral("--to 2027-01-01 ") + meal);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(
            Cli(Words("entry list --date 2027-01-01")).out.contains(r.out.trimmed() + QLatin1Char('\t')));

        // Deleting with the same form removes the meal from the day it resolved to.
        ASSERT_EQ(run(QStringLiteral("entry delete"), meal).code, 0);
        EXPECT_FALSE(listOfDay().contains(meal + QLatin1Char('\t')));
    }
}

TEST_F(CliFirstStepsTest, TheDatesOfAPeriodTakeTheSameForms)
{
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    ASSERT_EQ(Cli(Words("weight set --date 2026-12-08 70kg")).code, 0);
    for (const auto& d : kDates) {
        // The case with no --date is skipped, because a period here always names both of its ends.
        if (!*d.option)
            continue;
        SCOPED_TRACE(d.option);
        // Takes the text after the first space or '=': "--date yesterday" gives "yesterday" and
        // "--date=-3" gives "-3".
        const QString form =
            QString::fromLatin1(d.option).section(QRegularExpression(QStringLiteral("[ =]")), 1);
        const QString day = QString::fromLatin1(d.day);
        // A period of one day, given in both forms.
        EXPECT_EQ(Cli(QStringList{QStringLiteral("weight"), QStringLiteral("trend"), QStringLiteral("--from"),
                                  form, QStringLiteral("--to"), form})
                      .out,
                  Cli(Words("weight trend --from") << day << QStringLiteral("--to") << day).out);
        // The same period written once with the resolved date and "2026-12-09", and once with the
        // form and "today", must give the same report.
        EXPECT_EQ(
            Cli(QStringList{QStringLiteral("report"), QStringLiteral("--from"), day, QStringLiteral("--to"),
                            QStringLiteral("2026-12-09"), QStringLiteral("--type"), QStringLiteral("1")})
                .out,
            Cli(QStringList{QStringLiteral("report"), QStringLiteral("--from"), form, QStringLiteral("--to"),
                            QStringLiteral("today"), QStringLiteral("--type"), QStringLiteral("1")})
                .out);
        // The day a copy goes to.
        const Result r =
            Cli(QStringList{QStringLiteral("meal"), QStringLiteral("quick"), QStringLiteral("--kcal"),
                            QStringLiteral("50"), QStringLiteral("--date"), QStringLiteral("2026-01-01"),
                            QStringLiteral("--time"), QStringLiteral("06:00")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // Here the form chooses the target day of the copy, and the new entry must appear on the
        // resolved day.
        const Result copy =
            Cli(QStringList{QStringLiteral("entry"), QStringLiteral("copy"), QStringLiteral("--date"),
                            QStringLiteral("2026-01-01"), QStringLiteral("--to"), form, r.out.trimmed()});
        ASSERT_EQ(copy.code, 0) << copy.err.toStdString();
        EXPECT_TRUE(
            Cli(Words("entry list --date") << day).out.contains(copy.out.trimmed() + QLatin1Char('\t')));
    }
    // -1 is 2026-12-08, the day weighed at 70 kg: 70 × 2.20462 ≈ 154.32 lbs.
    EXPECT_TRUE(Cli(Words("weight trend --from -1 --to today"))
                    .out.startsWith(QStringLiteral("date\tweight\ttrend\tunit\n2026-12-08\t154.32\t")));
}

TEST_F(CliFirstStepsTest, ADateInNoFormIsRefused)
{
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    // Kept to show at the end that no refused date wrote anything to the store.
    const QByteArray before = StoreBytes();
    // Among these, words are case-sensitive ("Today"), an offset must be a minus sign followed by
    // digits ("-1d", "+1", "1", "--1", "-"), and a date needs zero padding ("2026-12-9").
    const char* const cases[] = {
        "meal add --food 7 --date tomorrow", "meal add --food 7 --date -",
        "meal add --food 7 --date +1",       "meal add --food 7 --date Today",
        "meal add --food 7 --date -1d",      "exercise add --activity 0 --minutes 5 --date 1",
        "weight set --date -x 70",           "entry copy --to someday",
        "report --from -1 --to now",         "weight trend --from yesterday --to -",
        "day show --date 2026-12-9",         "entry list --date --1",
    };
    for (const char* c : cases) {
        const Result r = Cli(Words(c));
        EXPECT_EQ(r.code, 2) << c;
        // Every refusal names the forms that are accepted.
        EXPECT_TRUE(r.err.contains(QStringLiteral("YYYY-MM-DD, today, yesterday or -N (N days ago)")))
            << c << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c;
    }
    EXPECT_EQ(StoreBytes(), before);
}

} // namespace

namespace {

TEST_F(CliFirstStepsTest, APeriodThatEndsBeforeItStartsIsRefused)
{
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    // An output path for the verbs that write a file; it must still not exist after each refusal.
    const QString file = m_other.filePath(QStringLiteral("out"));
    const struct
    {
        const char* period;
        const char* message;
    } periods[] = {
        {"--from 2026-02-10 --to 2026-02-01", "--to 2026-02-01 is before --from 2026-02-10."},
        {"--from today --to -1", "--to 2026-12-08 is before --from 2026-12-09."},
        {"--to yesterday --from today", "--to 2026-12-08 is before --from 2026-12-09."},
    };
    const char* const verbs[] = {"weight trend",         "report",        "report --type 2",
                                 "report --sources fat", "export-report", "report-pdf"};
    for (const auto& p : periods) {
        for (const char* verb : verbs) {
            QStringList args = Words(verb) + Words(p.period);
            // Only export-report and report-pdf take an output path as their last argument.
            if (args[0].startsWith(QStringLiteral("export")) || args[0].startsWith(QStringLiteral("report-")))
                args << file;
            const Result r = Cli(args);
            EXPECT_EQ(r.code, 2) << verb << ' ' << p.period;
            EXPECT_EQ(Message(r), QStringLiteral("vellamo-cli: ") + QString::fromLatin1(p.message))
                << verb << ' ' << p.period;
            EXPECT_TRUE(r.out.isEmpty()) << verb << ' ' << p.period;
            EXPECT_FALSE(QFile::exists(file)) << verb << ' ' << p.period;
        }
    }
    // One day is a period.
    EXPECT_EQ(Cli(Words("report --from 2026-02-10 --to 2026-02-10")).code, 0);
}

TEST_F(CliFirstStepsTest, ADateTheDiaryCannotKeepIsRefusedWithTheRange)
{
    ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
    const QByteArray before = StoreBytes();
    // Shared tail of every out-of-range message.
    const char* const range = " is outside the dates the diary keeps, 1752-09-14 to 9999-12-31.";
    // 2026-12-09 is 100162 days after 1752-09-14.
    const char* const dates[] = {"1601-01-01", "1752-09-13", "1000-01-01",
                                 "0001-01-01", "-100163",    "-999999999"};
    // %1 is replaced by each date in turn, whether it follows --date, --from or --to.
    const char* const verbs[] = {
        "meal add --food 7 --date %1",
        "meal quick --kcal 100 --date %1",
        "exercise add --activity 0 --minutes 5 --date %1",
        "entry list --date %1",
        "entry delete --date %1 1",
        "entry copy --date %1 --to today",
        "entry copy --to %1",
        "weight set --date %1 70",
        "day show --date %1",
        "weight trend --from %1 --to today",
        "report --from %1 --to today",
        "report --from %1 --to today --sources energy",
        "export-report --from %1 --to today -",
        "report-pdf --from %1 --to today -",
    };
    for (const char* date : dates) {
        for (const char* verb : verbs) {
            const QString line = QString::fromLatin1(verb).arg(QLatin1String(date));
            const Result r = Cli(line.split(QLatin1Char(' ')));
            // The option is the word just before the date: "entry copy --to %1" gives "--to" and
            // "report --from %1 --to today" gives "--from".
            const QString option = line.section(QStringLiteral(" %1").arg(QLatin1String(date)), 0, 0)
                                       .section(QLatin1Char(' '), -1);
            EXPECT_EQ(r.code, 2) << line.toStdString();
            EXPECT_EQ(
                Message(r),
                QStringLiteral("vellamo-cli: %1 %2%3").arg(option, QLatin1String(date), QLatin1String(range)))
                << line.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << line.toStdString();
        }
    }
    // Today is a date too: a clock before the diary's first day is refused as --date today.
    for (const char* verb : {"meal quick --kcal 100", "entry list", "weight set 70kg", "day show"}) {
        QProcess p;
        QProcessEnvironment env = Environment();
        // VELLAMO_NOW sets the clock to a day before the diary's first day, so the default date is
        // out of range and is named "--date today".
        env.insert(QStringLiteral("VELLAMO_NOW"), QStringLiteral("1700-01-01T09:00"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), Words(verb));
        ASSERT_TRUE(p.waitForFinished(60000)) << verb;
        EXPECT_EQ(p.exitCode(), 2) << verb;
        EXPECT_EQ(Message({p.exitCode(), QString(), QString::fromUtf8(p.readAllStandardError())}),
                  QStringLiteral("vellamo-cli: --date today%1").arg(QLatin1String(range)))
            << verb;
    }
    // None of the refused runs, including those on the early clock, changed the store.
    EXPECT_EQ(StoreBytes(), before);

    // The first and the last day are kept, and shown with their dates.
    for (const char* date : {"1752-09-14", "-100162", "9999-12-31"}) {
        Result r = Cli(Words("meal add --food 7 --time 08:00 --date") << QString::fromLatin1(date));
        ASSERT_EQ(r.code, 0) << date << ": " << r.err.toStdString();
        // The only relative date in this loop resolves to the first day the diary keeps.
        const QString day = date[0] == '-' ? QStringLiteral("1752-09-14") : QString::fromLatin1(date);
        r = Cli(Words("day show --date") << day);
        EXPECT_TRUE(r.out.startsWith(day + QStringLiteral("  Anna\n"))) << r.out.toStdString();
        r = Cli(Words("export-report --from") << day << QStringLiteral("--to") << day << QStringLiteral("-"));
        ASSERT_EQ(r.code, 0) << date << ": " << r.err.toStdString();
        // The export writes dates as MM-DD-YYYY; for example 9999-12-31 becomes 12-31-9999.
        const QString shown =
            day.mid(5, 2) + QLatin1Char('-') + day.mid(8, 2) + QLatin1Char('-') + day.left(4);
        EXPECT_TRUE(r.out.contains(QLatin1Char('\n') + shown + QStringLiteral(",08:00,Rye bread,")))
            << date << ": " << r.out.toStdString();
    }
}

} // namespace
