/*
 * Starts the built programs as child processes, each with its own temporary home folder, and
 * checks how they begin. The checks cover a store file that cannot be read, which must be named on
 * standard error and left byte for byte as it was. They cover the lock and local socket that let
 * only one copy run at a time, kept in a private runtime folder that RuntimeFolder sets for the
 * test's lifetime. They also cover help and version output, refused options and missing displays,
 * and the window's size, place and zoom, which come back from a registry-style file written before
 * the start. ProgramEnvironment gives each child the test's home and folders. The tests that run
 * SingleInstance inside the test process first make sure a QCoreApplication exists, so its signals
 * and socket events can be delivered.
 */
#include "platform/Clock.h"
#include "platform/DataFolders.h"
#include "platform/RecordStore.h"
#include "platform/ui/SingleInstance.h"
#include "storage/CProfileTable.h"
#include "support/OffscreenScreen.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <thread>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct RunResult
{
    // Stays -1 only when StartVellamo returns its default result after a timeout, which the test
    // reports as a program that did not stop.
    int exitCode = -1;
    QString err;
};

// Waits up to 30 seconds; on timeout the child is killed and waited for, so no process outlives
// the QProcess object.
RunResult StartVellamo(const QString& home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELLAMO_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELLAMO_BIN), {});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

TEST(Startup, AStoreThatCannotBeReadIsNamedAndLeftAsItIs)
{
    // Builds a real store first; its first third becomes the truncated case, and the inner scope
    // ends the store before its bytes are read.
    QTemporaryDir dir;
    const QString goodPath = dir.filePath(QStringLiteral("good.db"));
    {
        auto store = RecordStore::Open(goodPath, nullptr, nullptr);
        ASSERT_TRUE(store);
        store->CreateDb(QStringLiteral("ZELFood"), 200, {{101, PropType::UI4}});
        DbHandle h;
        store->OpenDb(h, QStringLiteral("ZELFood"), 101);
        RecordStore::Batch batch(*store);
        // 500 records with 60-character text give the file enough bytes that a third of it is
        // still a substantial part of a real store.
        for (quint32 i = 1; i <= 500; ++i)
            store->WriteProps(h, RecordStore::WriteTarget::New,
                              {PropVal::UI4(101, i), PropVal::Text(203, QString(60, QLatin1Char('x')))});
        // Without this commit the writes in the batch would not be known to be in the file whose
        // bytes are copied below.
        ASSERT_TRUE(batch.Commit());
    }
    const QByteArray good = ReadAll(goodPath);

    // A well-formed SQLite file that holds only an unrelated table, so the program must tell an
    // unknown schema from damage it can detect.
    sqlite3* other = nullptr;
    const QString otherPath = dir.filePath(QStringLiteral("other.db"));
    ASSERT_EQ(sqlite3_open(QFile::encodeName(otherPath).constData(), &other), SQLITE_OK);
    sqlite3_exec(other, "CREATE TABLE photos(id, path)", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    const std::pair<const char*, QByteArray> cases[] = {
        {"not a database", QByteArray("This is my shopping list.\n")},
        {"truncated", good.left(good.size() / 3)},
        {"another program's database", ReadAll(otherPath)},
    };
    // Each case gets a home folder named after it, with the bytes written as the store there; the
    // program must fail with a nonzero code, name the store's path and leave its bytes unchanged.
    for (const auto& [name, bytes] : cases) {
        const QString home = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(home);
        const QString store = home + QStringLiteral("/Vellamo.db");
        QFile f(store);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        const RunResult run = StartVellamo(home);
        EXPECT_NE(run.exitCode, 0) << name;
        // -1 is the value RunResult keeps when the 30-second wait ran out.
        EXPECT_NE(run.exitCode, -1) << name << ": vellamo did not stop";
        EXPECT_TRUE(run.err.contains(store)) << name << ": " << run.err.toStdString();
        EXPECT_EQ(ReadAll(store), bytes) << name;
    }
}

namespace {

// A private runtime folder for the test and the programs it starts, as the session gives one.
class RuntimeFolder
{
public:
    // m_dir is declared before m_old, so it exists when the constructor body reads its path; the
    // destructor puts the saved value back before the folder is removed.
    RuntimeFolder() : m_old(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8()); }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_old); }
    QString Path() const { return m_dir.path(); }
    // QDir::System is needed so that local sockets, which are not regular files, are listed along
    // with the lock file.
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::System); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

QProcessEnvironment ProgramEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELLAMO_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The companion's endpoint of a program the test kills stays behind: in the test's folder.
    env.insert(QStringLiteral("TMPDIR"), home);
    return env;
}

// Makes an application only when none exists and returns it, else nullptr, so a test's later
// delete removes only what it made.
QCoreApplication* EnsureApplication()
{
    // The static argc and argv outlive the application, which keeps references to them.
    static int argc = 1;
    static char arg0[] = "app_tests";
    static char* argv[] = {arg0, nullptr};
    return QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
}

} // namespace

// The inner scope destroys the first instance before the runtime folder is checked for leftover
// lock and socket files.
TEST(Startup, ASecondStartBringsTheFirstToTheFrontAndEnds)
{
    QCoreApplication* app = EnsureApplication();
    const RuntimeFolder runtime;
    QTemporaryDir dir;
    const DataFolders folders = DataFolders::ForHome(dir.path());
    ASSERT_TRUE(folders.EnsureExists(nullptr));
    {
        // The first instance, here in the test: it listens and counts the requests to come forward.
        SingleInstance first(folders.StorePath());
        // The runtime folder is set up before this object exists, so its socket path is expected
        // inside the temporary folder.
        ASSERT_EQ(first.Start(), SingleInstance::Claim::First);
        EXPECT_TRUE(first.SocketPath().startsWith(runtime.Path()));
        int raised = 0;
        QObject::connect(&first, &SingleInstance::raiseRequested, [&raised] { ++raised; });

        QProcess second;
        second.setProcessEnvironment(ProgramEnvironment(dir.path()));
        second.start(QStringLiteral(VELLAMO_BIN), {});
        QElapsedTimer t;
        t.start();
        // Events are pumped in this process while waiting, so the listening first instance can
        // take the second's connection; a single blocking waitForFinished would not let it answer.
        while (second.state() != QProcess::NotRunning && t.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            second.waitForFinished(10);
        }
        ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        // Exactly one request to come forward: none means the second start did not reach the
        // first, and two means it asked twice.
        EXPECT_EQ(raised, 1);
        // It ended before making a profile of its own.
        const SystemClock clock;
        auto store = RecordStore::Open(folders.StorePath(), nullptr, nullptr);
        ASSERT_TRUE(store);
        // Opening the store with a fresh table shows zero profiles, so the second process ended
        // before writing one.
        EXPECT_EQ(CProfileTable(*store, clock).Count(), 0u);
    }
    EXPECT_EQ(runtime.Files(), QStringList()) << "lock and socket are removed at the end";
    delete app;
}

TEST(Startup, TheLockAndSocketOfAProgramThatDiedAreTakenOver)
{
    QCoreApplication* app = EnsureApplication();
    const RuntimeFolder runtime;
    // Used only for its LockPath and SocketPath, which the planted files below must occupy.
    SingleInstance probe(QStringLiteral("/data/Vellamo.db"));
    // A process that has ended: its id is no one's now.
    QProcess gone;
    // A program that exits at once; QProcess reports 0 as the id once no process runs, in which
    // case a large fixed id is used.
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    QFile lock(probe.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock records an id of a process that no longer runs, a program name and this host's
    // name, one per line, so a check on this host finds its holder dead.
    lock.write(QByteArray::number(deadPid) + "\nvellamo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    // An empty regular file at the socket path; after the start succeeds, the runtime folder must
    // hold nothing, so this file must have been removed.
    QFile socket(probe.SocketPath());
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    {
        SingleInstance next(QStringLiteral("/data/Vellamo.db"));
        EXPECT_EQ(next.Start(), SingleInstance::Claim::First);
    }
    EXPECT_EQ(runtime.Files(), QStringList());
    delete app;
}

TEST(Startup, AStartWaitsForTheHolderOfTheLockInsteadOfTakingItsPlace)
{
    // The moment two starts race for: one holds the lock and is not yet listening.
    QCoreApplication* app = EnsureApplication();
    const RuntimeFolder runtime;
    SingleInstance later(QStringLiteral("/data/Vellamo.db"));
    // The test itself takes the lock without waiting, so Start finds it held by a live process.
    QLockFile held(later.LockPath());
    ASSERT_TRUE(held.tryLock(0));
    // After 300 ms the thread listens but never accepts, and it keeps the server alive for 3
    // seconds; Start must wait through the gap with no server and then report another copy instead
    // of breaking the lock.
    std::thread holder([path = later.SocketPath()] {
        QThread::msleep(300);
        QLocalServer server;
        ASSERT_TRUE(server.listen(path));
        QThread::msleep(3000); // connections queue without being taken
    });
    EXPECT_EQ(later.Start(), SingleInstance::Claim::OtherRunning);
    // Joined only after Start returns, so the server exists for the whole of Start's attempts.
    holder.join();
    delete app;
}

// Twenty rounds of two starts in the same home and runtime folder; in every round exactly one must
// end with code 0 while the other keeps running.
TEST(Startup, TwoStartsAtOnceLeaveOneProgramRunning)
{
    const RuntimeFolder runtime;
    QTemporaryDir home;
    for (int round = 0; round < 20; ++round) {
        QProcess a;
        QProcess b;
        for (QProcess* p : {&a, &b})
            p->setProcessEnvironment(ProgramEnvironment(home.path()));
        a.start(QStringLiteral(VELLAMO_BIN), {});
        b.start(QStringLiteral(VELLAMO_BIN), {});
        ASSERT_TRUE(a.waitForStarted() && b.waitForStarted());
        // One of them ends, the other waits in its first window.
        QElapsedTimer t;
        t.start();
        while (a.state() == QProcess::Running && b.state() == QProcess::Running && t.elapsed() < 30000) {
            a.waitForFinished(10);
            b.waitForFinished(10);
        }
        // If both still run when the 30 seconds are up, a is taken as the ended one and the check
        // below reports that neither ended.
        QProcess& ended = a.state() == QProcess::Running ? b : a;
        QProcess& running = &ended == &a ? b : a;
        EXPECT_EQ(ended.state(), QProcess::NotRunning) << "round " << round << ": neither start ended";
        EXPECT_EQ(ended.exitCode(), 0)
            << "round " << round << ": " << ended.readAllStandardError().toStdString();
        // The survivor must still be running 300 ms later; an early finish means both ended.
        EXPECT_FALSE(running.waitForFinished(300)) << "round " << round << ": both ended";
        // Killed so the next round starts with no copy holding the lock.
        running.kill();
        running.waitForFinished();
    }
}

TEST(Startup, EveryProgramAnswersHelpAndVersionAndStartsNothing)
{
    const struct
    {
        const char* program;
        const char* args;
        const char* firstLine;
    } cases[] = {
        {VELLAMO_BIN, "--help", "Usage: vellamo [--zoom N]"},
        {VELLAMO_BIN, "--version", "vellamo 3.1.0"},
        {VELLAMO_BIN, "--zoom 3 --help", "Usage: vellamo [--zoom N]"},
        {VELLAMO_HELP_BIN, "--help", "Usage: vellamo-help [Vellamo.htm[#TOPIC]]"},
        {VELLAMO_HELP_BIN, "--version", "vellamo-help 3.1.0"},
        {VELLAMO_CLI_BIN, "--help", "Usage: vellamo-cli COMMAND [ARGUMENTS]"},
        {VELLAMO_CLI_BIN, "--version", "vellamo-cli 3.1.0"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        QProcess p;
        p.setProcessEnvironment(ProgramEnvironment(home.path()));
        // Arguments are split on spaces, so "--zoom 3 --help" becomes three arguments.
        p.start(QString::fromUtf8(c.program), QString::fromUtf8(c.args).split(QLatin1Char(' ')));
        ASSERT_TRUE(p.waitForFinished(20000)) << c.program << ' ' << c.args << ": still running";
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << c.program << ' ' << c.args;
        EXPECT_EQ(out.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.firstLine))
            << c.program << ' ' << c.args;
        // An empty home shows that answering help or version created no data folder or store.
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << c.program << ' ' << c.args << ": made files";
    }
}

// What the program says on standard error and its exit status when it cannot start as asked; it
// starts nothing and makes no files.
TEST(Startup, UnknownOptionsAndNoDisplayAreRefusedInOneLine)
{
    const struct
    {
        const char* name;
        const char* args;
        const char* platform; // QT_QPA_PLATFORM; "" for none
        const char* display;  // DISPLAY; "" for none
        int exitCode;
        const char* error;
    } cases[] = {
        {"unknown option", "--bogus", "offscreen", "", 2,
         "vellamo: unknown option \"--bogus\"; \"vellamo --help\" lists the options."},
        {"argument", "diary.txt", "offscreen", "", 2,
         "vellamo: unknown option \"diary.txt\"; \"vellamo --help\" lists the options."},
        {"unknown after zoom", "--zoom 2 -x", "offscreen", "", 2,
         "vellamo: unknown option \"-x\"; \"vellamo --help\" lists the options."},
        {"zoom between the steps", "--zoom 1.1", "offscreen", "", 2,
         "vellamo: --zoom takes 1 to 4 in steps of 0.25, or 100% to 400% in steps of 25%."},
        {"zoom too large", "--zoom=500%", "offscreen", "", 2,
         "vellamo: --zoom takes 1 to 4 in steps of 0.25, or 100% to 400% in steps of 25%."},
        // Qt's own options, as a session manager passes them, are left to Qt.
        {"unknown after Qt's options", "-session 1a2b -reverse -style=Fusion --bogus", "offscreen", "", 2,
         "vellamo: unknown option \"--bogus\"; \"vellamo --help\" lists the options."},
        {"no display", "", "", "", 1,
         "vellamo: a graphical session is needed to show the diary; vellamo-cli keeps the same diary "
         "without one."},
        {"display that is not there", "", "xcb", ":97", 1,
         "vellamo: a graphical session is needed to show the diary; vellamo-cli keeps the same diary "
         "without one."},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        QProcessEnvironment env = ProgramEnvironment(home.path());
        // Every display-related variable is removed first, so only what a case names reaches the
        // program; empty strings mean the variable stays unset.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (*c.platform)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        if (*c.display)
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        QProcess p;
        p.setProcessEnvironment(env);
        const QString args = QString::fromLatin1(c.args);
        // Splitting an empty string would give one empty argument, so the no-argument case passes
        // an empty list.
        p.start(QStringLiteral(VELLAMO_BIN), args.isEmpty() ? QStringList() : args.split(QLatin1Char(' ')));
        ASSERT_TRUE(p.waitForFinished(20000)) << c.name << ": still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(p.exitCode(), c.exitCode) << c.name;
        // The whole of standard error must be exactly the one expected line and its newline.
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(c.error) + QLatin1Char('\n'))
            << c.name;
        EXPECT_TRUE(QDir(home.path()).isEmpty()) << c.name << ": made files";
    }
}

// A data folder with one profile, open, so that the program starts on the diary.
bool WithOpenProfile(const DataFolders& folders)
{
    // Creates the folders, writes one profile marked open and returns whether it saved, so the
    // program starts on the diary instead of asking for a profile.
    if (!folders.EnsureExists(nullptr))
        return false;
    auto store = RecordStore::Open(folders.StorePath(), nullptr, nullptr);
    const SystemClock clock;
    CProfileTable profiles(*store, clock);
    profiles.NewRecord();
    profiles.Buffer().name = QStringLiteral("Anna");
    profiles.Buffer().Set(CProfileTable::kOpen, true);
    return profiles.Save();
}

// The window comes back where and as large as it was left, on a 1024 x 768 screen, when that
// fits the screen; otherwise at the screen's own size.
TEST(Startup, TheWindowComesBackWhereItWasWhenItFits)
{
    const struct
    {
        const char* name;
        const char* kept; // Left, Top, Width, Height, Maximized in pixels; "" for none
        const char* zoom; // --zoom N, or "kept N" for a zoom chosen in an earlier run
        const char* shown;
    } cases[] = {
        // With nothing kept that fits, the window system places the window: on the test's screen,
        // inside its frame at 2,2.
        {"nothing kept", "", "1", "window 240x320 at 2,2"},
        {"kept", "100 50 700 600 0", "1", "window 700x600 at 100,50"},
        {"kept at zoom 2", "100 50 700 700 0", "2", "window 700x700 at 100,50"},
        // Maximized, over the size it comes back to (the test's screen has no window manager to
        // make it the screen's).
        {"maximized", "100 50 700 600 1", "1", "window 700x600 at 100,50, maximized"},
        {"larger than the screen", "0 0 2000 1500 0", "1", "window 240x320 at 2,2"},
        {"off the screen", "3000 50 700 600 0", "1", "window 240x320 at 2,2"},
        {"smaller than the zoom's least", "100 50 300 400 0", "2", "window 480x640 at 2,2"},
        // A zoom kept from a larger screen is the largest that fits this one, 2; one that fits
        // comes back.
        {"zoom kept too large", "", "kept 4", "window 480x640 at 2,2"},
        {"zoom kept", "", "kept 1", "window 240x320 at 2,2"},
        // In percent, as the program keeps it now; the window's place at that zoom.
        {"400 % kept", "", "kept 400", "window 480x640 at 2,2"},
        {"400 % asked for", "", "400%", "window 480x640 at 2,2"},
        {"kept at 125 %", "100 50 700 600 0", "kept 125", "window 700x600 at 100,50"},
    };
    QTemporaryDir home;
    // The returned value is used as QT_QPA_PLATFORM for the children; an empty one means the 1024
    // x 768 screen could not be set up.
    const QString screen = OffscreenScreen(home.path(), 1024, 768);
    ASSERT_FALSE(screen.isEmpty());
    for (const auto& c : cases) {
        QTemporaryDir data;
        const DataFolders folders = DataFolders::ForHome(data.path());
        ASSERT_TRUE(WithOpenProfile(folders));
        {
            // With SkipEmptyParts an empty kept string gives no values, so only the section header
            // is written.
            const QStringList v = QString::fromLatin1(c.kept).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QFile registry(folders.RegistryPath(false));
            ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
            // Each value is written as dword with eight hex digits; "100 50 700 600 0" gives
            // Left=dword:00000064, Top=dword:00000032, Width=dword:000002bc, Height=dword:00000258
            // and Maximized=dword:00000000.
            QString text = QStringLiteral("[Software\\Vellamo\\Window]\n");
            // mid(5) drops "kept " from the zoom text; "kept 125" writes Zoom=dword:0000007d.
            if (const QString zoom = QString::fromLatin1(c.zoom); zoom.startsWith(QLatin1String("kept ")))
                text += QStringLiteral("Zoom=dword:%1\n").arg(zoom.mid(5).toUInt(), 8, 16, QLatin1Char('0'));
            const char* names[] = {"Left", "Top", "Width", "Height", "Maximized"};
            for (int i = 0; i < v.size(); ++i)
                text += QStringLiteral("%1=dword:%2\n")
                            .arg(QLatin1String(names[i]))
                            .arg(v[i].toUInt(), 8, 16, QLatin1Char('0'));
            registry.write(text.toUtf8());
        }
        QProcessEnvironment env = ProgramEnvironment(data.path());
        // Set so the run ends by itself after starting, since the test only waits for it to finish
        // and reads what it printed.
        env.insert(QStringLiteral("VELLAMO_QUIT_AFTER_START"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), screen);
        // Removed so a scale factor in the test's own environment cannot change the sizes expected
        // here.
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        QProcess p;
        p.setProcessEnvironment(env);
        const QString zoom = QString::fromLatin1(c.zoom);
        // A kept zoom passes no --zoom, so the program must take the value written in the registry
        // file.
        p.start(QStringLiteral(VELLAMO_BIN), zoom.startsWith(QLatin1String("kept"))
                                                 ? QStringList()
                                                 : QStringList{QStringLiteral("--zoom"), zoom});
        ASSERT_TRUE(p.waitForFinished(30000)) << c.name;
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << c.name << ": " << p.readAllStandardError().toStdString();
        // Joins the first line up to its first comma with the whole second line; in the expected
        // text, "window 700x600" comes from the first line and "at 100,50" from the second.
        EXPECT_EQ(lines[0].section(QLatin1Char(','), 0, 0) + QLatin1Char(' ') + lines[1],
                  QString::fromLatin1(c.shown))
            << c.name;
    }
}

TEST(Startup, TheZoomMultipliesTheUsersScaleAndChildrenKeepTheirs)
{
    const struct
    {
        const char* userFactor; // "" for none
        const char* zoomArgument;
        quint32 kept; // the zoom chosen in an earlier run; 0 for none
        const char* shown;
    } cases[] = {
        {"1", "1", 0, "window 240x320, children's QT_SCALE_FACTOR \"1\""},
        {"1", "2", 0, "window 480x640, children's QT_SCALE_FACTOR \"1\""},
        {"2", "1", 0, "window 480x640, children's QT_SCALE_FACTOR \"2\""},
        {"2", "2", 0, "window 960x1280, children's QT_SCALE_FACTOR \"2\""},
        {"1", "150%", 0, "window 360x480, children's QT_SCALE_FACTOR \"1\""},
        {"2", "1.25", 0, "window 600x800, children's QT_SCALE_FACTOR \"2\""},
        // The screen's 2400 lines hold 300 % of the user's 2 at the most.
        {"2", "4", 0, "window 1440x1920, children's QT_SCALE_FACTOR \"2\""},
        // Kept 3 times by an older version; kept 175 %; or kept, but another asked for.
        {"", nullptr, 3, "window 720x960, children's QT_SCALE_FACTOR \"\""},
        {"", nullptr, 175, "window 420x560, children's QT_SCALE_FACTOR \"\""},
        {"", "1", 3, "window 240x320, children's QT_SCALE_FACTOR \"\""},
    };
    QTemporaryDir screenFolder;
    // A 3840 x 2400 screen, large enough for the largest expected window, 1440x1920.
    const QString screen = OffscreenScreen(screenFolder.path(), 3840, 2400);
    ASSERT_FALSE(screen.isEmpty());
    for (const auto& c : cases) {
        QTemporaryDir home;
        const DataFolders folders = DataFolders::ForHome(home.path());
        ASSERT_TRUE(WithOpenProfile(folders));
        // A kept value of 0 writes no file, so no earlier zoom is stored.
        if (c.kept) {
            QFile registry(folders.RegistryPath(false));
            ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
            registry.write(QStringLiteral("[Software\\Vellamo\\Window]\nZoom=dword:%1\n")
                               .arg(c.kept, 8, 16, QLatin1Char('0'))
                               .toUtf8());
        }
        QProcessEnvironment env = ProgramEnvironment(home.path());
        env.insert(QStringLiteral("VELLAMO_QUIT_AFTER_START"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), screen);
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (*c.userFactor)
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.userFactor));
        QProcess p;
        p.setProcessEnvironment(env);
        QStringList args;
        // No --zoom lets a kept zoom apply; the case that keeps 3 but asks for 1 expects 240x320,
        // so the argument wins over the kept value.
        if (c.zoomArgument)
            args << QStringLiteral("--zoom") << QString::fromLatin1(c.zoomArgument);
        p.start(QStringLiteral(VELLAMO_BIN), args);
        ASSERT_TRUE(p.waitForFinished(30000)) << c.shown;
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0),
                  QString::fromLatin1(c.shown))
            << "QT_SCALE_FACTOR " << c.userFactor << ", --zoom " << (c.zoomArgument ? c.zoomArgument : "none")
            << ": " << p.readAllStandardError().toStdString();
    }
}
