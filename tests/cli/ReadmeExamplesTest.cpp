/*
 * Pulls the example command lines out of the README and runs each one, in order, against the built
 * command-line program. All of them share one data folder and one working folder, so each example
 * runs on whatever the earlier ones left there. Every run must exit with code 0, and afterwards
 * the two files the examples write must exist.
 */
#include "support/CliFixture.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The command lines the README shows as examples: each command's "Example:" line and the lines
// of its sessions, in the order they stand.
QStringList ReadmeExamples()
{
    QFile readme(QStringLiteral(README_PATH));
    // An unreadable README yields an empty list, which the test's ASSERT_FALSE then turns into a
    // failure rather than a pass with nothing run.
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    // An "Example:" line counts only when indented by exactly four spaces; capture 1 keeps the
    // command from "vellamo-cli" onwards and drops the prefix.
    static const QRegularExpression example(QStringLiteral("^    Example: (vellamo-cli .*)$"));
    static const QRegularExpression session(QStringLiteral("^\\$ (vellamo-cli .*)$"));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'))) {
        QRegularExpressionMatch m = example.match(line);
        // A line that is not an example is tried as a session line instead; the prefixes differ,
        // so no line can match both.
        if (!m.hasMatch())
            m = session.match(line);
        if (m.hasMatch())
            lines << m.captured(1);
    }
    return lines;
}

} // namespace

// Every example, typed as written in a fresh data folder, in a folder holding the files the
// examples name, does what it says.
TEST(ReadmeExamplesTest, EveryExampleRunsAsWritten)
{
    QTemporaryDir home;
    QTemporaryDir work;
    // The final check looks for backups/ZELFood.bck, so this folder has to exist before any
    // example runs.
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("backups")));
    QFile foods(work.filePath(QStringLiteral("my-foods.csv")));
    ASSERT_TRUE(foods.open(QIODevice::WriteOnly));
    // A header and one food row with id 900001, so an example that reads my-foods.csv has a food
    // to work with.
    foods.write("id,group,subgroup,name,energy_kcal,protein_g,fat_g,saturates_g,monounsaturates_g,"
                "polyunsaturates_g,carbohydrate_g,sugar_g,alcohol_g,cholesterol_mg,fiber_g,sodium_mg,"
                "reference_weight_g,serving_1,serving_1_g,serving_2,serving_2_g,serving_3,serving_3_g,"
                "serving_4,serving_4_g,serving_5,serving_5_g,serving_6,serving_6_g,serving_7,serving_7_g,"
                "serving_8,serving_8_g,serving_9,serving_9_g,serving_10,serving_10_g\n"
                "900001,My foods,Bakery,Grandma's rye bread,240,8,2,0,0,0,45,3,0,0,6,500,100,slice,45,,0,,0,,"
                "0,,0,,0,,0,,0,,0,,0\n");
    foods.close();

    const QStringList examples = ReadmeExamples();
    ASSERT_FALSE(examples.isEmpty());
    for (const QString& line : examples) {
        QStringList words = QProcess::splitCommand(line);
        // The first word is the program name; the program actually started is the one at
        // VELLAMO_CLI_BIN.
        words.removeFirst();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELLAMO_HOME"), home.path());
        // A fixed clock, so examples that depend on the date or time behave the same on every run.
        env.insert(QStringLiteral("VELLAMO_NOW"), QStringLiteral("2026-12-09T13:45"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.start(QStringLiteral(VELLAMO_CLI_BIN), words);
        // A run still going after 60 s stops the whole test, since later examples would otherwise
        // run against half-made state.
        ASSERT_TRUE(p.waitForFinished(60000)) << line.toStdString();
        // EXPECT rather than ASSERT lets the remaining examples still run, and the message carries
        // the command and its standard error.
        EXPECT_EQ(p.exitCode(), 0) << line.toStdString() << ": " << p.readAllStandardError().toStdString();
    }
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("week.pdf"))));
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("backups/ZELFood.bck"))));
}
