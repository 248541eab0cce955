/*
 * Runs the command-line program against a diary built in SetUp and checks what it prints. It
 * covers each tab-separated listing against its JSON form, exact listing text, the JSON of the
 * screens, help and one-line usage errors, bash completion, and argument checks made before a
 * profile is needed. The fixture makes one profile with two meals, an exercise and a weight on one
 * day, all through the program itself, so every test starts from the same stored diary. Text
 * output is split on newlines and tabs and compared cell by cell with the parsed JSON. Errors are
 * read line by line from standard error, with exit code 2 for usage mistakes and 1 for a
 * well-formed command that cannot run.
 */
#include "support/CliFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryFile>

namespace {

// A diary of one day with meals, an exercise and a weight, for the listings to list.
class CliOutputTest : public CliTest
{
protected:
    // Each diary command must exit 0. A fatal failure here ends SetUp at that command, so later
    // commands never run on a half-built diary and the test body is skipped.
    void SetUp() override
    {
        CliTest::SetUp();
        for (const char* args : {"profile new Anna", "meal add --date 2026-12-09 --food 7 --time 08:05",
                                 "meal add --date 2026-12-09 --food 8 --grams 150 --time 12:30",
                                 "exercise add --date 2026-12-09 --activity 0 --minutes 30 --time 07:00",
                                 "weight set --date 2026-12-09 70kg"}) {
            const Result r = Cli(Words(args));
            ASSERT_EQ(r.code, 0) << args << ": " << r.err.toStdString();
        }
    }

    // Parses standard output as JSON. A parse error is only a non-fatal failure, and the returned
    // document is then null, so a caller's array() or object() comes back empty and its size
    // checks fail instead of crashing.
    static QJsonDocument Json(const Result& r)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return doc;
    }
};

// The lines of standard error.
QStringList ErrorLines(const Result& r)
{
    // SkipEmptyParts drops the empty piece after the final newline, so a two-line message compares
    // equal to a two-element list.
    return r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each case gives the header line and the row count the text listing must have. The same words
// with --json must give an array of one object per row, keyed by exactly the header's columns.
TEST_F(CliOutputTest, EveryListingHasOneHeaderAndTheSameRowsInJson)
{
    const struct
    {
        const char* args;
        const char* header;
        int rows;
    } cases[] = {
        {"profile list", "id\topen\tname", 1},
        {"entry list --date 2026-12-09", "id\ttime\tkind\tname\tamount\tgrams\tkcal", 3},
        {"food search rye", "id\tname\tserving\tgrams\tkcal\tkcal_100g", 1},
        {"food servings 7", "id\tserving\tgrams\tdefault", 1},
        {"activity list", "index\tactivity\tfactor", 68},
        {"weight trend --from 2026-12-08 --to 2026-12-09", "date\tweight\ttrend\tunit", 2},
        {"report --from 2026-12-09 --to 2026-12-09 --sources sodium", "id\tfood\tamount\tunit\tshare\ttimes",
         1},
    };
    // A JSON number must print as plain decimal text: an optional minus, digits and an optional
    // fraction. Exponent forms such as 1e3 fail to match.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    for (const auto& c : cases) {
        const Result text = Cli(Words(c.args));
        ASSERT_EQ(text.code, 0) << c.args << ": " << text.err.toStdString();
        QStringList lines = text.out.split(QLatin1Char('\n'));
        // Output must end with a newline, which leaves an empty last piece after the split; taking
        // it off here also proves no unterminated line follows.
        ASSERT_EQ(lines.takeLast(), QString()) << c.args << ": the last line ends";
        ASSERT_EQ(lines.takeFirst(), QString::fromUtf8(c.header)) << c.args;
        const QStringList columns = QString::fromUtf8(c.header).split(QLatin1Char('\t'));
        ASSERT_EQ(lines.size(), c.rows) << c.args << "\n" << text.out.toStdString();

        // Only --json is appended, so the text run and the JSON run differ by that flag alone.
        QStringList withJson = Words(c.args);
        withJson << QStringLiteral("--json");
        const Result json = Cli(withJson);
        ASSERT_EQ(json.code, 0) << c.args << ": " << json.err.toStdString();
        const QJsonArray rows = Json(json).array();
        // Rows are matched by position, so the JSON array must keep the same order as the text
        // lines.
        ASSERT_EQ(rows.size(), lines.size()) << c.args;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(QLatin1Char('\t'));
            ASSERT_EQ(cells.size(), columns.size()) << c.args << ": " << lines[i].toStdString();
            const QJsonObject object = rows[i].toObject();
            const QStringList keys = object.keys();
            // Keys are compared as sets: their order in the object does not matter, but an extra
            // or a missing key fails.
            EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(columns.begin(), columns.end()))
                << c.args;
            for (qsizetype k = 0; k < cells.size(); ++k) {
                const QString& cell = cells[k];
                const QJsonValue value = object.value(columns[k]);
                EXPECT_EQ(cell, cell.trimmed()) << c.args << ": nothing padded";
                // The expected cell form follows the JSON type: a number parses to the same
                // double, null is an empty cell, true and false print as yes and no, and anything
                // else must be the exact string.
                if (value.isDouble()) {
                    EXPECT_TRUE(number.match(cell).hasMatch()) << c.args << ": " << cell.toStdString();
                    // For example, a text cell of 78.0 and a JSON value of 78 both compare as 78.
                    EXPECT_DOUBLE_EQ(value.toDouble(), cell.toDouble())
                        << c.args << " " << columns[k].toStdString();
                } else if (value.isNull()) {
                    EXPECT_TRUE(cell.isEmpty()) << c.args << " " << columns[k].toStdString();
                } else if (value.isBool()) {
                    EXPECT_EQ(cell, value.toBool() ? QStringLiteral("yes") : QStringLiteral("no")) << c.args;
                } else {
                    EXPECT_EQ(cell, value.toString()) << c.args << " " << columns[k].toStdString();
                }
            }
        }
    }
}

// Whole-output comparisons pin the exact text. The apple is 150 g at 78 kcal, and the rye bread
// serving is 40 g at 100 kcal, which is the 250.0 kcal per 100 g that food search prints.
TEST_F(CliOutputTest, ListingsSayWhatTheScreensShow)
{
    // Latest first; an exercise has no grams and burns energy; a profile is open or not.
    EXPECT_EQ(Cli(Words("entry list --date 2026-12-09")).out,
              QStringLiteral("id\ttime\tkind\tname\tamount\tgrams\tkcal\n"
                             "2\t12:30\tmeal\tApple\t1.00 x 150.0 g\t150.0\t78.0\n"
                             "1\t08:05\tmeal\tRye bread\t1.00 x slice\t40.0\t100.0\n"
                             "3\t07:00\texercise\tRunning 12 min/mile\t30 minutes\t\t-294.0\n"));
    // 70 kg shows as 154.32 lbs, since 70 / 0.4536 ≈ 154.32. The day without a weight still gets a
    // row, with empty weight and trend cells.
    EXPECT_EQ(
        Cli(Words("weight trend --from 2026-12-08 --to 2026-12-09")).out,
        QStringLiteral("date\tweight\ttrend\tunit\n2026-12-08\t\t\tlbs\n2026-12-09\t154.32\t154.32\tlbs\n"));
    // After a second profile is created, the listing shows only the newest one as open.
    Cli(Words("profile new Ben"));
    EXPECT_EQ(Cli(Words("profile list")).out, QStringLiteral("id\topen\tname\n1\tno\tAnna\n2\tyes\tBen\n"));
    EXPECT_EQ(
        Cli(Words("food search rye")).out,
        QStringLiteral("id\tname\tserving\tgrams\tkcal\tkcal_100g\n7\tRye bread\tslice\t40.0\t100\t250.0\n"));
}

TEST_F(CliOutputTest, ScreensKeepTheirLayoutAndGiveJson)
{
    const QJsonObject day = Json(Cli(Words("day show --date 2026-12-09 --json"))).object();
    EXPECT_EQ(day.value(QStringLiteral("date")).toString(), QStringLiteral("2026-12-09"));
    const QJsonArray entries = day.value(QStringLiteral("entries")).toArray();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Apple"));
    // Entries come latest first, as in the listing, so entries[1] is the rye bread: 600 mg sodium
    // per 100 g × 40 g = 240 mg.
    EXPECT_DOUBLE_EQ(entries[1].toObject().value(QStringLiteral("sodium")).toDouble(), 240.0);
    // The exercise has no grams, which JSON gives as null rather than 0.
    EXPECT_TRUE(entries[2].toObject().value(QStringLiteral("grams")).isNull());
    // The day's weight is 154.3 here, one decimal, while weight trend prints 154.32.
    EXPECT_DOUBLE_EQ(day.value(QStringLiteral("weight")).toDouble(), 154.3);
    EXPECT_EQ(day.value(QStringLiteral("summary")).toArray().size(), 5);
    EXPECT_TRUE(
        Cli(Words("day show --date 2026-12-09")).out.startsWith(QStringLiteral("2026-12-09  Anna\n")));

    const QJsonObject report = Json(Cli(Words("report --from 2026-12-09 --to 2026-12-09 --json"))).object();
    EXPECT_EQ(report.value(QStringLiteral("days")).toInt(), 1);
    const QJsonArray rows = report.value(QStringLiteral("rows")).toArray();
    const QStringList text = Cli(Words("report --from 2026-12-09 --to 2026-12-09"))
                                 .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The text report has a title and a header before its rows, so text[2] is the first row, and
    // its first two tab-separated cells must match the first JSON row's nutrient and actual.
    ASSERT_EQ(rows.size(), text.size() - 2) << "a title and a header line";
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("nutrient")).toString(),
              text[2].section(QLatin1Char('\t'), 0, 0));
    EXPECT_DOUBLE_EQ(rows[0].toObject().value(QStringLiteral("actual")).toDouble(),
                     text[2].section(QLatin1Char('\t'), 1, 1).toDouble());

    const QJsonObject profile = Json(Cli(Words("profile show --json"))).object();
    EXPECT_EQ(profile.value(QStringLiteral("name")).toString(), QStringLiteral("Anna"));
    // The profile made in SetUp keeps its start weight in lbs.
    EXPECT_EQ(profile.value(QStringLiteral("start_weight_unit")).toString(), QStringLiteral("lbs"));
    EXPECT_TRUE(Cli(Words("profile show")).out.contains(QStringLiteral("Name:\tAnna\n")));

    const QJsonObject food = Json(Cli(Words("food show 7 --json"))).object();
    // Food 7 is the rye bread; its 600 mg of sodium per 100 g is what gives the 240 mg of the 40 g
    // slice in the day screen.
    EXPECT_DOUBLE_EQ(
        food.value(QStringLiteral("per_100g")).toObject().value(QStringLiteral("sodium_mg")).toDouble(),
        600.0);
    EXPECT_EQ(food.value(QStringLiteral("servings")).toArray().size(), 1);
}

TEST_F(CliOutputTest, HelpWhereItIsAskedForAndOneLineForAMistake)
{
    const Result mealAdd = Cli(Words("help meal add"));
    ASSERT_EQ(mealAdd.code, 0);
    EXPECT_TRUE(mealAdd.out.startsWith(QStringLiteral("Usage: vellamo-cli meal add ")));
    EXPECT_TRUE(mealAdd.out.contains(QStringLiteral("\nExample: vellamo-cli meal add ")));
    EXPECT_FALSE(mealAdd.out.contains(QStringLiteral("meal quick")));
    // Each way of asking for help on meal add gives the same text, even with -h before the command
    // or after an unknown option, so a help flag is honoured before the options are checked.
    for (const char* args :
         {"meal add --help", "meal add -h", "-h meal add", "meal add --food 7 --colour red -h"}) {
        const Result r = Cli(Words(args));
        EXPECT_EQ(r.code, 0) << args;
        EXPECT_EQ(r.out, mealAdd.out) << args;
    }
    // A first word alone: the commands it starts.
    for (const char* args : {"help meal", "meal --help", "meal -h"}) {
        const Result r = Cli(Words(args));
        EXPECT_EQ(r.code, 0) << args;
        EXPECT_TRUE(r.out.startsWith(mealAdd.out)) << args;
        EXPECT_TRUE(r.out.contains(QStringLiteral("Usage: vellamo-cli meal quick "))) << args;
    }

    // The help's first line, with the leading "Usage" turned into "usage", is the second line
    // every usage error of meal add prints.
    const QString usage = mealAdd.out.section(QLatin1Char('\n'), 0, 0).replace(0, 5, QStringLiteral("usage"));
    const struct
    {
        const char* args;
        QStringList err;
    } mistakes[] = {
        {"meal add --colour red", {"vellamo-cli: --colour is not an option of meal add.", usage}},
        {"meal add --food", {"vellamo-cli: --food needs a value.", usage}},
        {"meal add --food 7 --date 2026-13-01",
         {"vellamo-cli: --date must be a date as YYYY-MM-DD, today, yesterday or -N (N days ago).", usage}},
        {"entry list --json=yes",
         {"vellamo-cli: --json takes no value.", "usage: vellamo-cli entry list [--date DATE] [--json]"}},
        {"weight trend --from 2026-12-09",
         {"vellamo-cli: --to is missing.", "usage: vellamo-cli weight trend --from DATE --to DATE [--json]"}},
        {"frob", {"vellamo-cli: unknown command \"frob\".", "Run \"vellamo-cli --help\" for the commands."}},
        {"help frob",
         {"vellamo-cli: unknown command \"frob\".", "Run \"vellamo-cli --help\" for the commands."}},
        {"meal",
         {"vellamo-cli: \"meal\" is the start of a command:", usage,
          Cli(Words("help meal quick"))
              .out.section(QLatin1Char('\n'), 0, 0)
              .replace(0, 5, QStringLiteral("usage"))}},
    };
    // Each mistake must exit 2, write exactly the listed lines to standard error, and write
    // nothing to standard output.
    for (const auto& m : mistakes) {
        const Result r = Cli(Words(m.args));
        EXPECT_EQ(r.code, 2) << m.args;
        EXPECT_EQ(ErrorLines(r), m.err) << m.args << ":\n" << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << m.args;
    }
}

TEST(CliCompletionTest, BashCompletesCommandsAndTheirOptions)
{
    // The completion script comes from the program itself and is written to a temporary file for
    // bash to source; QTemporaryFile removes it when the test ends.
    QTemporaryFile script;
    ASSERT_TRUE(script.open());
    QProcess made;
    made.start(QStringLiteral(VELLAMO_CLI_BIN), {QStringLiteral("--bash-completion")});
    // waitForFinished gives up after 30 seconds, so a hung program fails the test instead of
    // blocking it.
    ASSERT_TRUE(made.waitForFinished(30000));
    ASSERT_EQ(made.exitCode(), 0);
    script.write(made.readAllStandardOutput());
    script.flush();
    const struct
    {
        const char* line; // the words typed, the last one being completed
        const char* offered;
    } cases[] = {
        {"vellamo-cli me", "meal"},
        {"vellamo-cli meal ", "add quick"},
        {"vellamo-cli meal a", "add"},
        {"vellamo-cli meal add --se", "--servings --serving"},
        {"vellamo-cli entry list --", "--help --date --json"},
        {"vellamo-cli help we", "weight"},
        {"vellamo-cli report-pdf --f", "--from"},
        {"vellamo-cli --ve", "--version"},
        {"vellamo-cli help meal ", "add quick"},
        {"vellamo-cli profile set --sex ", "male female"},
        {"vellamo-cli profile set --units m", "metric"},
        {"vellamo-cli day show --date ", "today yesterday"},
        {"vellamo-cli report --type ", "0 1 2"},
        {"vellamo-cli report --sources sod", "sodium"},
    };
    for (const auto& c : cases) {
        // The line is split on single spaces, so a trailing space gives an empty last word. For
        // example, "vellamo-cli meal " becomes three words with COMP_CWORD 2, which asks for
        // completions of an empty word.
        QStringList words = QString::fromUtf8(c.line).split(QLatin1Char(' '));
        QString array;
        for (const QString& w : words)
            array += QStringLiteral(" '") + w + QLatin1Char('\'');
        // Each word goes single-quoted into COMP_WORDS, _vellamo_cli is called directly as bash
        // would on Tab, and COMPREPLY is echoed space-separated.
        const QString program =
            QStringLiteral(
                "source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _vellamo_cli; echo \"${COMPREPLY[*]}\"")
                .arg(script.fileName(), array)
                .arg(words.size() - 1);
        QProcess bash;
        bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), program});
        ASSERT_TRUE(bash.waitForFinished(30000));
        // trimmed removes echo's newline. The offered words are compared as one string, so their
        // order matters.
        EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()).trimmed(), QString::fromUtf8(c.offered))
            << c.line;
    }
}

// Without an open profile a wrong argument is still told as wrong; a right command line is told
// that no profile is open, and nothing is written either way.
TEST_F(CliTest, ArgumentsAreCheckedBeforeTheOpenProfile)
{
    // The first start sets the data file up; what follows is compared with that.
    ASSERT_EQ(Cli(Words("profile open 9")).code, 1);
    // The store's bytes after that first run are the baseline, and every case below must leave
    // them as they are.
    const QByteArray before = StoreBytes();
    const struct
    {
        const char* args;
        int code;
        const char* message;
    } cases[] = {
        {"meal add --food abc", 2, "--food must be a food id."},
        {"meal add --food 7", 1, "No profile is open"},
        {"meal quick --kcal 0", 2, "The energy must be"},
        {"meal quick --kcal 300", 1, "No profile is open"},
        {"exercise add --activity 99 --minutes 5", 2, "--activity must be"},
        {"entry list --date 2026-02-30", 2, "--date must be a date"},
        {"entry copy --date today", 2, "--to is missing."},
        {"weight set --date never 70", 2, "--date must be a date"},
        {"weight set 70kg", 1, "No profile is open"},
        {"profile set --units imperial", 2, "--units is one of metric, us."},
        {"profile set --units metric", 1, "No profile is open"},
        {"profile show", 1, "No profile is open"},
        {"report --from today --to -1", 2, "is before --from"},
        {"report --from -1 --to today --sources zinc", 2, "--sources is one of"},
        {"report --from -1 --to today --sources sodium", 1, "No profile is open"},
        {"day show --json", 1, "No profile is open"},
    };
    // Code 2 marks an argument the program refuses, and code 1 a well-formed command that needs an
    // open profile; standard output stays empty in both.
    for (const auto& c : cases) {
        const Result r = Cli(Words(c.args));
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_TRUE(Message(r).contains(QString::fromUtf8(c.message)))
            << c.args << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args;
    }
    EXPECT_EQ(StoreBytes(), before);
}
