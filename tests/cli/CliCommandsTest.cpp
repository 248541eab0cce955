/*
 * Tests that drive the vellamo-cli binary through the fixture's Cli and Words helpers and check
 * its exit code, standard output and standard error as plain text. They cover the help text and
 * its agreement with the README, reading verbs that must write nothing on an empty folder, finding
 * and deleting foods and entries, the "--" separator, and copying entries between days and times.
 * Most tests first make a profile with "profile new", then read new entry ids from standard output
 * and pass them to later commands. In the cases below, code 1 marks a refused request on valid
 * arguments and code 2 a malformed command line.
 */
#include "support/CliFixture.h"

#include <QDir>
#include <QRegularExpression>

TEST_F(CliTest, HelpComesFromTheCommandTableAndTheReadmeAgrees)
{
    // The full help is kept, because its "Commands:" block is later compared line by line against
    // the README.
    const Result all = Cli(Words("--help"));
    ASSERT_EQ(all.code, 0);
    const Result verb = Cli(Words("help meal add"));
    EXPECT_EQ(verb.code, 0);
    // The usage line of one verb starts with its name and options in the same form a user types.
    EXPECT_TRUE(verb.out.startsWith(QStringLiteral("Usage: vellamo-cli meal add [--date DATE] --food ID")))
        << verb.out.toStdString();
    // Both routes to a verb's help must give identical text, so they draw on the same source.
    EXPECT_EQ(Cli(Words("meal add --help")).out, verb.out);
    // --help after other options still wins, even though the ID argument that entry delete needs
    // is missing.
    EXPECT_EQ(Cli(Words("entry delete --date 2026-12-09 --help")).code, 0);
    // Help for a verb that does not exist is a usage error, and nothing goes to standard output.
    const Result unknown = Cli(Words("help meal remove"));
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.out.isEmpty());

    // Every command line of the help stands in the README's command-line section as it is.
    QFile readme(QStringLiteral(README_PATH));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(readme.readAll());
    // Matches lines indented by exactly two spaces and then a non-space character, so blank lines
    // and lines indented deeper are skipped.
    static const QRegularExpression commandLine(QStringLiteral("^  (\\S.*)$"));
    int commands = 0;
    // Keeps the text after the first "Commands:\n" up to the next blank line, then splits it into
    // lines; for example "Commands:\n  day show\n  entry list\n\nmore" yields two command lines.
    const QStringList lines = all.out.section(QStringLiteral("Commands:\n"), 1)
                                  .section(QStringLiteral("\n\n"), 0, 0)
                                  .split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = commandLine.match(line);
        if (!m.hasMatch())
            continue;
        ++commands;
        // The command must be followed by a newline in the README, so a README line that adds text
        // after the usage fails the check.
        EXPECT_TRUE(manual.contains(QStringLiteral("vellamo-cli ") + m.captured(1) + QLatin1Char('\n')))
            << "not in the README: " << m.captured(1).toStdString();
    }
    // Pins the number of commands, so adding or removing a verb also means updating this count and
    // the README.
    EXPECT_EQ(commands, 28);
}

TEST_F(CliTest, ReadingCommandsOnAFreshAccountMakeNothing)
{
    // An empty folder used as the home for every case, so each case can show that a read leaves it
    // empty.
    QTemporaryDir fresh;
    const struct
    {
        const char* args;
        int code;
        // A header-only table counts as 1, and an error with no output counts as 0.
        int lines; // -1: some
    } cases[] = {
        {"profile list", 0, 1},       // the header
        {"food search apple", 0, -1}, // in the default database, imported where the look is made
        {"activity list", 0, 69},
        {"day show", 1, 0},
        {"entry list", 1, 0},
        {"profile show", 1, 0},
        {"food show 7", 1, 0},
        {"report --from 2026-12-01 --to 2026-12-09", 1, 0},
        {"weight trend --from 2026-12-01 --to 2026-12-09", 1, 0},
    };
    for (const auto& c : cases) {
        QProcess p;
        QProcessEnvironment env = Environment();
        // Every case overrides VELLAMO_HOME with the same fresh folder rather than the fixture's
        // own folder.
        env.insert(QStringLiteral("VELLAMO_HOME"), fresh.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), Words(c.args));
        ASSERT_TRUE(p.waitForFinished(30000)) << c.args;
        EXPECT_EQ(p.exitCode(), c.code) << c.args << ": " << p.readAllStandardError().toStdString();
        // Lines are counted by newline characters, so output without a final newline would count
        // one short.
        const qsizetype lines = QString::fromUtf8(p.readAllStandardOutput()).count(QLatin1Char('\n'));
        if (c.lines < 0)
            EXPECT_GT(lines, 0) << c.args;
        else
            EXPECT_EQ(lines, c.lines) << c.args;
        // On failure, the message lists each file or folder the command left behind.
        EXPECT_TRUE(QDir(fresh.path()).isEmpty()) << c.args << ": made "
                                                  << QDir(fresh.path())
                                                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                                         .join(QLatin1Char(' '))
                                                         .toStdString();
    }
}

TEST_F(CliTest, FoodsActivitiesAndEntriesCanBeFoundAndRemoved)
{
    Result r = Cli(Words("food search rye"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Rye bread is the only match; its kcal is 40 g × 250 / 100 = 100.
    EXPECT_EQ(
        r.out,
        QStringLiteral("id\tname\tserving\tgrams\tkcal\tkcal_100g\n7\tRye bread\tslice\t40.0\t100\t250.0\n"));
    r = Cli(Words("food show 7"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Id:\t7\nName:\tRye bread\nFolder:\tRoot\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nEnergy (kcal per 100 g):\t250.00\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nSodium (mg per 100 g):\t600.00\n"))) << r.out.toStdString();
    EXPECT_TRUE(
        r.out.contains(QRegularExpression(QStringLiteral("\nServing size:\t\\d+\tslice\t40.0 g\tdefault\n"))))
        << r.out.toStdString();
    r = Cli(Words("activity list"));
    // Activity index 0 is the one used by the "exercise add --activity 0" calls below.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("index\tactivity\tfactor\n0\tRunning 12 min/mile\t")))
        << r.out.toStdString();

    Cli(Words("profile new Anna"));
    EXPECT_TRUE(Cli(Words("profile show")).out.contains(QStringLiteral("Name:\tAnna\n")));
    // meal add prints the new entry's id; trimming removes the newline so the id can be spliced
    // into the expected rows.
    const QString meal = Cli(Words("meal add --date 2026-12-09 --food 7 --time 08:05")).out.trimmed();
    const QString run =
        Cli(Words("exercise add --date 2026-12-09 --activity 0 --minutes 30 --time 07:00")).out.trimmed();
    r = Cli(Words("entry list --date 2026-12-09"));
    // The meal row is expected before the 07:00 run, so rows do not follow time order here; the
    // run has no grams and 0.0 kcal.
    EXPECT_EQ(r.out, QStringLiteral("id\ttime\tkind\tname\tamount\tgrams\tkcal\n") + meal +
                         QStringLiteral("\t08:05\tmeal\tRye bread\t1.00 x slice\t40.0\t100.0\n") + run +
                         QStringLiteral("\t07:00\texercise\tRunning 12 min/mile\t30 minutes\t\t0.0\n"));

    // The messages are matched as substrings of standard error, except the food search case, which
    // gives the whole line.
    const struct
    {
        QString args;
        int code;
        const char* message;
    } refused[] = {
        {QStringLiteral("entry delete --date 2026-12-09 999"), 1, "no entry with the id 999 on 2026-12-09"},
        {QStringLiteral("entry delete --date 2026-12-08 ") + meal, 1, "on 2026-12-08"},
        {QStringLiteral("entry delete --date 2026-12-09"), 2, "takes one argument: ID"},
        {QStringLiteral("entry delete --date 2026-12-09 first"), 2, "takes an entry id"},
        {QStringLiteral("food show 99"), 1, "no food with the id 99"},
        {QStringLiteral("food show bread"), 2, "takes a food id"},
        {QStringLiteral("food search"), 2, "takes one or more WORDS..."},
        {QStringLiteral("food search xyz bread"), 1,
         "vellamo-cli: No food matches \"xyz bread\". Try fewer words or another spelling.\n"},
        {QStringLiteral("activity list 3"), 2, "takes no arguments"},
    };
    for (const auto& c : refused) {
        // Splitting on spaces is enough because none of these arguments has a space inside.
        r = Cli(c.args.split(QLatin1Char(' ')));
        EXPECT_EQ(r.code, c.code) << c.args.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << c.args.toStdString() << ": " << r.err.toStdString();
    }
    // The list is spelled out so that the meal id becomes its own argument.
    EXPECT_EQ(Cli({QStringLiteral("entry"), QStringLiteral("delete"), QStringLiteral("--date"),
                   QStringLiteral("2026-12-09"), meal})
                  .code,
              0);
    EXPECT_EQ(Cli(Words("entry list --date 2026-12-09")).out,
              QStringLiteral("id\ttime\tkind\tname\tamount\tgrams\tkcal\n") + run +
                  QStringLiteral("\t07:00\texercise\tRunning 12 min/mile\t30 minutes\t\t0.0\n"));
    // The day's figures follow: only the run is left.
    EXPECT_TRUE(
        Cli(Words("day show --date 2026-12-09")).out.contains(QStringLiteral("Cals:               0 /")));
}

TEST_F(CliTest, WordsAfterADoubleDashAreArguments)
{
    // "--" ends option parsing, so "--Anna" becomes the profile name; the output is the new
    // profile's id.
    EXPECT_EQ(Cli(Words("profile new -- --Anna")).out, QStringLiteral("1\n"));
    EXPECT_EQ(Cli(Words("profile list")).out, QStringLiteral("id\topen\tname\n1\tyes\t--Anna\n"));
}

TEST_F(CliTest, ADayIsCopiedToAnother)
{
    Cli(Words("profile new Anna"));
    Cli(Words("meal add --date 2026-12-07 --food 7 --time 08:05"));
    Cli(Words("exercise add --date 2026-12-07 --activity 0 --minutes 30 --time 07:00"));
    // With no ids given, the whole day is copied, and one new id is printed per copied entry.
    Result r = Cli(Words("entry copy --date 2026-12-07 --to 2026-12-08"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 2);
    // The same entries, ids aside.
    static const QRegularExpression id(QStringLiteral("(^|\n)\\d+\t"));
    EXPECT_EQ(Cli(Words("entry list --date 2026-12-08")).out.replace(id, QStringLiteral("\\1")),
              Cli(Words("entry list --date 2026-12-07")).out.replace(id, QStringLiteral("\\1")));
    // The day's figures are computed: 40 g of bread at 250 kcal per 100 g.
    EXPECT_TRUE(
        Cli(Words("day show --date 2026-12-08")).out.contains(QStringLiteral("Cals:             100 /")));
    // Copying a day onto itself would put each entry at a time it already holds, so the copy is
    // refused with 1.
    r = Cli(Words("entry copy --date 2026-12-07 --to 2026-12-07"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("on that day already"))) << r.err.toStdString();
    // Without --to, the copy has no target day, which is a usage error.
    EXPECT_EQ(Cli(Words("entry copy --date 2026-12-07")).code, 2);
}

TEST_F(CliTest, EntriesAreCopiedWithinADayAtAnotherTime)
{
    Cli(Words("profile new Anna"));
    const QString lunch = Cli(Words("meal add --date 2026-12-07 --food 7 --time 12:30")).out.trimmed();
    // Only the lunch id is given, so only that entry is copied, to 19:00 on the same day.
    Result r = Cli(Words("entry copy --date 2026-12-07 --to 2026-12-07 --time 19:00 ") + QStringList{lunch});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString copy = r.out.trimmed();
    EXPECT_NE(copy, lunch) << "a new entry";
    const QString list = Cli(Words("entry list --date 2026-12-07")).out;
    EXPECT_EQ(list.count(QLatin1Char('\n')), 3) << "a header and two entries: " << list.toStdString();
    EXPECT_TRUE(list.contains(copy + QStringLiteral("\t19:00"))) << list.toStdString();
    EXPECT_TRUE(list.contains(lunch + QStringLiteral("\t12:30"))) << list.toStdString();
    // Twice 40 g of bread at 250 kcal per 100 g.
    EXPECT_TRUE(
        Cli(Words("day show --date 2026-12-07")).out.contains(QStringLiteral("Cals:             200 /")));
    // At the time of an entry copied: refused, nothing written.
    r = Cli(Words("entry copy --date 2026-12-07 --to 2026-12-07 --time 12:30"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("An entry chosen is at 12:30 on that day already")))
        << r.err.toStdString();
    // An unchanged list shows that the refused copy wrote nothing.
    EXPECT_EQ(Cli(Words("entry list --date 2026-12-07")).out, list);
    // Another day at one time.
    r = Cli(Words("entry copy --date 2026-12-07 --to 2026-12-08 --time 08:15"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // --time puts every copied entry at 08:15, so both entries of 2026-12-07 land there.
    EXPECT_EQ(Cli(Words("entry list --date 2026-12-08")).out.count(QStringLiteral("\t08:15\t")), 2);
    // 25:00 is no time of day, so it is rejected as a malformed argument before anything is
    // copied.
    EXPECT_EQ(Cli(Words("entry copy --date 2026-12-07 --to 2026-12-09 --time 25:00")).code, 2);
}
