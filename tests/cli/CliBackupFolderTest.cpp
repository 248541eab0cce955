// backup --to and restore --from any folder, and a restore that asks before it replaces anything.
#include "support/CliFixture.h"

#include <QDir>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal whose other end the program gets as standard input, with the answer typed
// ahead and no echo.
class Terminal
{
public:
    // Opens the master side and grants and unlocks it; any failure returns early with m_slave
    // still -1, so IsOpen reports false.
    Terminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        // Held open here too, so what is typed waits in the terminal until the program reads it.
        m_slave = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios t{};
        // Echo is turned off only when the slave opened and its attributes could be read; a
        // failing tcsetattr is not reported.
        if (m_slave >= 0 && ::tcgetattr(m_slave, &t) == 0) {
            t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(m_slave, TCSANOW, &t);
        }
    }
    // Closes both sides, the slave first; a descriptor of -1 was never opened and is skipped.
    ~Terminal()
    {
        for (int fd : {m_slave, m_master})
            if (fd >= 0)
                ::close(fd);
    }
    // Copying is deleted because two objects would close the same descriptors.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // The slave opens only after the master succeeded, so checking it alone tells that both ends
    // are usable.
    bool IsOpen() const { return m_slave >= 0; }
    const QString& Path() const { return m_path; }
    // Bytes written to the master become input that a reader of the slave path gets; true only
    // when one write call took every byte.
    bool Type(const QByteArray& keys) const
    {
        return ::write(m_master, keys.constData(), static_cast<size_t>(keys.size())) == keys.size();
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

} // namespace

// Each test starts with a profile and one meal of food 7 on a fixed day, which State shows and
// backups hold.
class CliBackupFolderTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
        ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7 --time 08:00")).code, 0);
    }

    // The documents folder under the test's home, where a backup goes when no --to is given, as
    // the tests below check.
    QString Docs() const { return m_home.filePath(QStringLiteral("Documents")); }

    // What the diary and the food table hold, as the commands show it.
    QString State()
    {
        // Joins the output of four listing commands; equal texts before and after a command mean
        // the profiles, that day's entries and the looked-up foods did not change.
        return Cli(Words("profile list")).out + Cli(Words("entry list --date 2026-12-09")).out +
               Cli(Words("food show 7")).out + Cli(Words("food search rye")).out;
    }

    // A change after the backup, which a restore takes back.
    void ChangeTheData()
    {
        // Adds a second meal and a second profile, both of which a full restore must remove.
        ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 8 --time 12:00")).code, 0);
        ASSERT_EQ(Cli(Words("profile new Ben")).code, 0);
    }

    // Runs the program in that working folder, with standard input from that file (a pipe with
    // these bytes when none).
    Result Run(const QStringList& args, const QString& input = QString(), const QByteArray& piped = {},
               const QString& folder = QString())
    {
        // Unlike Cli, lets the caller choose the working folder and standard input; with no input
        // file, the piped bytes are written and the channel closed, so the program sees end of
        // input after them.
        QProcess p;
        p.setProcessEnvironment(Environment());
        if (!folder.isEmpty())
            p.setWorkingDirectory(folder);
        if (!input.isEmpty())
            p.setStandardInputFile(input);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), args);
        if (input.isEmpty()) {
            p.write(piped);
            p.closeWriteChannel();
        }
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Gives the whole text when it has no newline.
    static QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0); }
};

TEST_F(CliBackupFolderTest, ABackupInAnotherFolderRestoresFromIt)
{
    const QString folder = m_home.filePath(QStringLiteral("stick/vellamo"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString saved = State();
    const Result backup = Cli(QStringList{QStringLiteral("backup"), QStringLiteral("--to"), folder});
    ASSERT_EQ(backup.code, 0) << backup.err.toStdString();
    EXPECT_EQ(backup.err, QStringLiteral("Backup is finished!\n"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/ZELMeal.bck")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Vellamo.bckset")));
    // A backup to a named folder must not also write its files into the documents folder.
    EXPECT_FALSE(QFile::exists(Docs() + QStringLiteral("/ZELMeal.bck"))) << "written to the documents too";

    ChangeTheData();
    ASSERT_NE(State(), saved);
    const Result restore = Cli(
        QStringList{QStringLiteral("restore"), QStringLiteral("--from"), folder, QStringLiteral("--yes")});
    ASSERT_EQ(restore.code, 0) << restore.err.toStdString();
    EXPECT_EQ(restore.err, QStringLiteral("Restore is finished!\n"));
    EXPECT_EQ(State(), saved);

    // A folder relative to the working folder, for the nutrient database alone.
    const Result relative = Run(Words("backup --to stick/vellamo"), {}, {}, m_home.path());
    EXPECT_EQ(relative.code, 0) << relative.err.toStdString();
    // Run from the stick folder, "vellamo" names that same backup; the state stays equal because
    // nothing changed since the full restore.
    const Result nutrients =
        Run(Words("restore-nutrients --from vellamo --yes"), {}, {}, m_home.filePath("stick"));
    EXPECT_EQ(nutrients.code, 0) << nutrients.err.toStdString();
    EXPECT_EQ(State(), saved);
}

TEST_F(CliBackupFolderTest, AFolderThatCannotServeIsRefusedAndNothingChanges)
{
    // A backup exists in the documents folder, so any refusal below comes from the named folder
    // and not from a missing backup.
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString missing = m_home.filePath(QStringLiteral("no/such/folder"));
    const QString file = m_home.filePath(QStringLiteral("a-file"));
    const QString empty = m_home.filePath(QStringLiteral("empty"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir().mkpath(empty));
    }
    ChangeTheData();
    const QString before = State();
    // The store's raw bytes, compared after all the refused commands to show that none of them
    // touched it.
    const QByteArray bytes = StoreBytes();
    const struct
    {
        QStringList args;
        int code;
        QString first; // the first line of standard error
    } cases[] = {
        {{"backup", "--to", missing},
         1,
         QStringLiteral("vellamo-cli: The folder %1 does not exist; nothing was backed up.").arg(missing)},
        {{"backup", "--to", file},
         1,
         QStringLiteral("vellamo-cli: %1 is not a folder; nothing was backed up.").arg(file)},
        {{"backup", "--to", ""}, 2, QStringLiteral("vellamo-cli: --to must name a folder.")},
        {{"restore", "--from", missing, "--yes"},
         1,
         QStringLiteral("vellamo-cli: The folder %1 does not exist; nothing was restored.").arg(missing)},
        {{"restore-nutrients", "--from", missing, "--yes"},
         1,
         QStringLiteral("vellamo-cli: The folder %1 does not exist; nothing was restored.").arg(missing)},
        {{"restore", "--from", file, "--yes"},
         1,
         QStringLiteral("vellamo-cli: %1 is not a folder; nothing was restored.").arg(file)},
        {{"restore", "--from", empty, "--yes"},
         1,
         QStringLiteral("vellamo-cli: There is no backup in %1; nothing was restored.").arg(empty)},
        {{"restore", "--from", empty},
         1,
         QStringLiteral("vellamo-cli: There is no backup in %1; nothing was restored.").arg(empty)},
        {{"restore", "--from", "", "--yes"}, 2, QStringLiteral("vellamo-cli: --from must name a folder.")},
        {{"backup", "--from", Docs()}, 2, QStringLiteral("vellamo-cli: --from is not an option of backup.")},
        {{"restore", "--to", Docs()}, 2, QStringLiteral("vellamo-cli: --to is not an option of restore.")},
    };
    // Each refusal must have its code and first error line and must print nothing on standard
    // output.
    for (const auto& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const Result r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << what << ": " << r.err.toStdString();
        EXPECT_EQ(FirstLine(r.err), c.first) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
    }
    // A refused backup must not create the folder it was pointed at.
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a backup made a folder";
    EXPECT_TRUE(QDir(empty).isEmpty());
    EXPECT_EQ(StoreBytes(), bytes);
    EXPECT_EQ(State(), before);
}

TEST_F(CliBackupFolderTest, WithoutATerminalARestoreNeedsYes)
{
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString saved = State();
    ChangeTheData();
    const QString changed = State();
    const QByteArray bytes = StoreBytes();
    const struct
    {
        const char* args;
        QString input;    // a file as standard input, else a pipe
        QByteArray piped; // what the pipe carries: a yes there is no answer
    } cases[] = {
        {"restore", {}, {}},
        {"restore", {}, "y\n"},
        {"restore-nutrients", {}, "yes\n"},
        {"restore", QStringLiteral("/dev/null"), {}},
    };
    // Without --yes every case is refused with code 2, even when the pipe carries y or yes,
    // because a pipe or a file is no terminal to ask on.
    for (const auto& c : cases) {
        const Result r = Run(Words(c.args), c.input, c.piped);
        EXPECT_EQ(r.code, 2) << c.args << ": " << r.err.toStdString();
        EXPECT_EQ(FirstLine(r.err),
                  QStringLiteral("vellamo-cli: %1 replaces databases and standard input is no "
                                 "terminal to ask on: add --yes to restore without a "
                                 "question; nothing was restored.")
                      .arg(QString::fromLatin1(c.args)))
            << c.args;
        // No question may be printed when there is no terminal to answer it.
        EXPECT_FALSE(r.err.contains(QStringLiteral("Replace"))) << "asked without a terminal";
    }
    EXPECT_EQ(StoreBytes(), bytes);
    EXPECT_EQ(State(), changed);

    // With --yes the piped "n" is not read as an answer and the restore goes ahead.
    const Result r = Run(Words("restore --yes"), {}, "n\n");
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QStringLiteral("Restore is finished!\n"));
    EXPECT_EQ(State(), saved);
}

TEST_F(CliBackupFolderTest, OnATerminalARestoreAsksAndOnlyYesRestores)
{
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString saved = State();
    const QString all = QStringLiteral("Replace every database (the diaries, profiles, foods, serving sizes, "
                                       "components and folders) by the backup of ");
    const QString nutrients = QStringLiteral("Replace the nutrient database (the foods, serving sizes, "
                                             "components and folders) by the backup of ");
    const struct
    {
        const char* args;
        QByteArray typed;
        bool restores;
        // A reference to one of the two questions; its address tells below whether the case is a
        // full restore or a nutrient-only one.
        const QString& question;
    } cases[] = {
        {"restore", "n\n", false, all},
        {"restore", "\n", false, all}, // Enter keeps the data
        {"restore", "yes please\n", false, all},
        {"restore", "\x04", false, all}, // the end of the input
        {"restore-nutrients", "no\n", false, nutrients},
        {"restore", "y\n", true, all},
        {"restore", " YES \n", true, all},
        {"restore-nutrients", "Y\n", true, nutrients},
    };
    for (const auto& c : cases) {
        // Changed again in each case, since the previous case ended by restoring the backup.
        ChangeTheData();
        const QString changed = State();
        const QByteArray bytes = StoreBytes();
        Terminal terminal;
        if (!terminal.IsOpen())
            GTEST_SKIP() << "no pseudo-terminal here";
        // The answer is typed before the program starts; "\x04" at the start of a line reads as
        // end of input on a terminal in canonical mode.
        ASSERT_TRUE(terminal.Type(c.typed));
        const std::string what = std::string(c.args) + " answered " + c.typed.toStdString();
        // The slave path as the input file gives the program a terminal as standard input, so it
        // asks.
        const Result r = Run(Words(c.args), terminal.Path());
        EXPECT_TRUE(r.err.startsWith(c.question)) << what << ": " << r.err.toStdString();
        // The question names the documents folder as the place of the backup being restored.
        EXPECT_TRUE(r.err.contains(QStringLiteral(" in %1? ").arg(Docs())))
            << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("[y/N] "))) << what;
        if (c.restores) {
            EXPECT_EQ(r.code, 0) << what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.endsWith(QStringLiteral("[y/N] Restore is finished!\n")))
                << what << ": " << r.err.toStdString();
            // Only a full restore is compared with the saved state, since a nutrient-only restore
            // leaves the diary and profiles as changed.
            if (&c.question == &all) {
                EXPECT_EQ(State(), saved) << what;
            }
        } else {
            EXPECT_EQ(r.code, 1) << what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.endsWith(QStringLiteral("vellamo-cli: Nothing was restored.\n")))
                << what << ": " << r.err.toStdString();
            EXPECT_EQ(StoreBytes(), bytes) << what;
            EXPECT_EQ(State(), changed) << what;
        }
        // Returns the data to the backup so every case starts from the same state before it is
        // changed again.
        ASSERT_EQ(Cli(Words("restore --yes")).code, 0);
    }
}
