// Data that survives the program being stopped at any point of a backup, a full disk in the middle
// of a change, files the person made read-only, and folders that are not what they should be.
#include "app/BackupRestore.h"
#include "app/BackupSet.h"
#include "platform/Clock.h"
#include "storage/CDiaryTable.h"
#include "storage/CMealTable.h"
#include "storage/CTreeTable.h"
#include "support/CliFixture.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class DataSafetyTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
        m_docs = m_home.filePath(QStringLiteral("Documents"));
    }

    // The test build of the program, stopped dead at the n-th pass of a named point of its work.
    Result CrashAt(const QStringList& args, const QString& point, int n)
    {
        QProcess p;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("VELLAMO_TEST_CRASH"), QStringLiteral("%1:%2").arg(point).arg(n));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_FAULT_BIN), args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitStatus() == QProcess::CrashExit ? -9 : p.exitCode(),
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // What a person sees of the data: the profiles and two days of the diary.
    QString State()
    {
        QString s = Cli(Words("profile list")).out;
        for (const char* date : {"2026-12-08", "2026-12-09", "2026-12-10"})
            s += Cli({QStringLiteral("day"), QStringLiteral("show"), QStringLiteral("--date"),
                      QString::fromLatin1(date)})
                     .out;
        return s;
    }

    // The data file as it was copied, without a log another run left beside it.
    void ResetStore(const QString& from)
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(StorePath() + QLatin1String(suffix));
        ASSERT_TRUE(QFile::copy(from, StorePath()));
    }

    QString Doc(const QString& name) const { return m_docs + QLatin1Char('/') + name; }

    QString m_docs;
};

} // namespace

// A backup stopped after any of its files or at any rename leaves one set: the old one until the
// list of the new set is in place, the new one (finished by the next backup or restore) after.
TEST_F(DataSafetyTest, ABackupStoppedAnywhereLeavesOneSet)
{
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-08 --food 7 --time 08:00")).code, 0);
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString oldState = State();
    // The new set: a meal and a weight on one day, and a second profile.
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 8 --time 12:00")).code, 0);
    ASSERT_EQ(Cli(Words("weight set --date 2026-12-09 71.5")).code, 0);
    ASSERT_EQ(Cli(Words("profile new Ben")).code, 0);
    ASSERT_EQ(Cli(Words("profile open 1")).code, 0);
    const QString newState = State();
    ASSERT_NE(oldState, newState);
    QDir().mkpath(m_home.filePath(QStringLiteral("sets")));
    const QString oldSet = m_home.filePath(QStringLiteral("sets/old"));
    QDir().mkpath(oldSet);
    std::vector<QString> setFiles(BackupRestore::kFileNames.begin(), BackupRestore::kFileNames.end());
    setFiles.push_back(QLatin1String(BackupRestore::kMicronutrientsFileName));
    setFiles.push_back(QLatin1String(BackupSet::kListName));
    for (const QString& f : setFiles)
        ASSERT_TRUE(QFile::copy(Doc(f), oldSet + QLatin1Char('/') + f));
    const QString data = m_home.filePath(QStringLiteral("new.db"));
    ASSERT_TRUE(QFile::copy(StorePath(), data)); // the log is empty after a command ends

    const struct
    {
        const char* point;
        int n;
        bool newSet; // whether the new set is the one left
    } cases[] = {
        {"backup-file-written", 1, false},
        {"backup-file-written", 4, false},
        {"backup-file-written", 7, false},
        {"backup-rename", 1, false}, // the list of the new set is written, not yet in place
        {"backup-rename", 2, true},
        {"backup-rename", 3, true},
        {"backup-rename", 5, true},
        {"backup-rename", 8, true},
        {"backup-rename", 9, true},
        {"backup-rename", 10, true}, // every file in place, not the list
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.point) + " " + std::to_string(c.n);
        for (const QString& f : setFiles) {
            QFile::remove(Doc(f));
            ASSERT_TRUE(QFile::copy(oldSet + QLatin1Char('/') + f, Doc(f)));
        }
        ResetStore(data);
        EXPECT_EQ(CrashAt(Words("backup"), QString::fromLatin1(c.point), c.n).code, -9) << what;
        // Another state of the data, which the restore replaces.
        ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7 --time 18:00")).code, 0) << what;
        const Result restored = Cli(Words("restore --yes"));
        ASSERT_EQ(restored.code, 0) << what << ": " << restored.err.toStdString();
        EXPECT_EQ(State(), c.newSet ? newState : oldState) << what;
        for (const char* f : BackupRestore::kFileNames)
            EXPECT_FALSE(QFile::exists(Doc(QLatin1String(f)) + QStringLiteral(".new"))) << what << " " << f;
    }
}

// A restore stopped in the middle keeps the data as it was.
TEST_F(DataSafetyTest, ARestoreStoppedAnywhereChangesNothing)
{
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7 --time 08:00")).code, 0);
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 8 --time 12:00")).code, 0);
    ASSERT_EQ(Cli(Words("profile new Ben")).code, 0);
    const QString before = State();
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(CrashAt(Words("restore --yes"), QStringLiteral("restore-file-read"), n).code, -9) << n;
        EXPECT_EQ(State(), before) << n;
        EXPECT_EQ(Cli(Words("check")).code, 0) << n;
    }
}

// A set with a file of another backup is refused whole, and nothing changes.
TEST_F(DataSafetyTest, ARestoreRefusesFilesOfTwoBackups)
{
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString meals = Doc(QStringLiteral("ZELMeal.bck"));
    ASSERT_TRUE(QFile::copy(meals, m_home.filePath(QStringLiteral("old-meals"))));
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7")).code, 0);
    ASSERT_EQ(Cli(Words("weight set --date 2026-12-09 70")).code, 0);
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    QFile::remove(meals);
    ASSERT_TRUE(QFile::copy(m_home.filePath(QStringLiteral("old-meals")), meals));
    ASSERT_EQ(Cli(Words("profile new Ben")).code, 0);
    const QString before = State();
    const Result r = Cli(Words("restore --yes"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("are not one backup: ZELMeal.bck"))) << r.err.toStdString();
    EXPECT_EQ(State(), before);
}

// Backups and restores of one folder take turns: a second waits for the first.
TEST_F(DataSafetyTest, BackupsAndRestoresOfAFolderRunOneAtATime)
{
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const int lock =
        ::open(QFile::encodeName(Doc(QLatin1String(BackupSet::kLockName))).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0); // as a running backup holds it
    for (const char* verb : {"backup", "restore --yes"}) {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(QStringLiteral(VELLAMO_CLI_BIN), Words(verb));
        ASSERT_TRUE(p.waitForStarted());
        EXPECT_FALSE(p.waitForFinished(1500)) << verb << " did not wait";
        ::flock(lock, LOCK_UN);
        ASSERT_TRUE(p.waitForFinished(60000)) << verb;
        EXPECT_EQ(p.exitCode(), 0) << verb << ": " << p.readAllStandardError().toStdString();
        ::flock(lock, LOCK_EX);
    }
    ::close(lock);
    // Two at once, each whole.
    QProcess a;
    QProcess b;
    for (QProcess* p : {&a, &b}) {
        p->setProcessEnvironment(Environment());
        p->start(QStringLiteral(VELLAMO_CLI_BIN), {QStringLiteral("backup")});
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(Cli(Words("restore --yes")).code, 0);
}

// On a disk that fills at any write of a change, the change is all stored or not at all: an id is
// printed only for an entry that is there, and the figures stored for a day are always those of
// the entries stored.
TEST_F(DataSafetyTest, AChangeOnAFillingDiskIsWholeOrNothing)
{
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 8 --time 07:00")).code, 0);
    const QStringList changes[] = {
        Words("meal add --date 2026-12-09 --food 7 --time 12:00"),
        Words("exercise add --date 2026-12-09 --activity 3 --minutes 30 --time 12:00"),
        Words("entry copy --date 2026-12-09 --to 2026-12-10"),
        Words("weight set --date 2026-12-09 71.5"),
        Words("entry delete --date 2026-12-09 1"),
    };
    const QString clean = m_home.filePath(QStringLiteral("clean.db"));
    ASSERT_TRUE(QFile::copy(StorePath(), clean));
    const QString before = State();
    for (const QStringList& args : changes) {
        bool sawFailure = false;
        bool sawSuccess = false;
        for (int writes = 0; writes <= 24; ++writes) {
            const std::string what =
                args.join(QLatin1Char(' ')).toStdString() + " full:" + std::to_string(writes);
            ResetStore(clean);
            const Result r = Cli(args, QStringLiteral("full:%1").arg(writes));
            if (r.code != 0) {
                sawFailure = true;
                EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
                EXPECT_FALSE(r.err.isEmpty()) << what;
                EXPECT_EQ(State(), before) << what;
            } else {
                sawSuccess = true;
                EXPECT_NE(State(), before) << what;
            }
            auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
            ASSERT_TRUE(store);
            SystemClock clock;
            CDiaryTable days(*store, clock);
            for (const char* date : {"2026-12-09", "2026-12-10"}) {
                // Rye bread 100 kcal a slice, an apple 52 kcal.
                const QString list = Cli({QStringLiteral("entry"), QStringLiteral("list"),
                                          QStringLiteral("--date"), QString::fromLatin1(date)})
                                         .out;
                const double energy = 100.0 * list.count(QStringLiteral("Rye bread")) +
                                      52.0 * list.count(QStringLiteral("Apple"));
                LocalDateTime t;
                ASSERT_TRUE(Clock::ParseNow(QString::fromLatin1(date), &t));
                const bool stored = days.FindDay(FileTime::FromLocal(t), 1);
                EXPECT_EQ(stored ? days.Buffer().values[Nutrient::Energy] : 0.0, energy)
                    << what << " " << date;
            }
        }
        EXPECT_TRUE(sawFailure && sawSuccess) << args.join(QLatin1Char(' ')).toStdString();
    }
}

// A data file the person made read-only stays so: every change is refused, looking still works.
TEST_F(DataSafetyTest, AReadOnlyDataFileStaysReadOnly)
{
    // Root writes into any file: where the test is root, the program runs as a user of its own.
    const bool asOwner = OtherUser::Possible();
    if (::geteuid() == 0 && !asOwner)
        GTEST_SKIP() << OtherUser::kWhySkipped;
    if (asOwner) {
        QDirIterator it(m_home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        ASSERT_EQ(::chown(QFile::encodeName(m_home.path()).constData(), OtherUser::kOwner, OtherUser::kOwner),
                  0);
        while (it.hasNext())
            ASSERT_EQ(
                ::lchown(QFile::encodeName(it.next()).constData(), OtherUser::kOwner, OtherUser::kOwner), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(StorePath()).constData(), 0444), 0);
    const QString before = State();
    for (const char* args : {"weight set 70", "weight set --date 2026-12-09 70", "profile list",
                             "meal add --date 2026-12-09 --food 7", "backup", "check"}) {
        QProcess p;
        p.setProcessEnvironment(Environment());
        if (asOwner)
            OtherUser::RunAs(p, OtherUser::kOwner);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), Words(args));
        ASSERT_TRUE(p.waitForFinished(60000)) << args;
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(ModeOf(StorePath()), 0400u) << args; // private, and still read-only
        if (QByteArray(args).startsWith("profile") || QByteArray(args).startsWith("backup") ||
            QByteArray(args).startsWith("check")) {
            EXPECT_EQ(p.exitCode(), 0) << args << ": " << err.toStdString();
        } else {
            EXPECT_NE(p.exitCode(), 0) << args;
            EXPECT_FALSE(err.isEmpty()) << args;
        }
    }
    EXPECT_EQ(State(), before);
}

// The permission the person gave stays, whoever runs the program: only others' bits are taken away.
TEST_F(DataSafetyTest, OpeningTakesAwayOthersBitsOnly)
{
    const struct
    {
        mode_t given;
        mode_t kept;
    } cases[] = {{0444, 0400}, {0644, 0600}, {0400, 0400}, {0600, 0600}, {0666, 0600}};
    for (const auto& c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(StorePath()).constData(), c.given), 0);
        Cli(Words("profile list"));
        EXPECT_EQ(ModeOf(StorePath()), c.kept) << std::oct << c.given;
    }
    ::chmod(QFile::encodeName(StorePath()).constData(), 0600);
}

// A data file that is a link to nothing, and a data folder that is a file, are told.
TEST_F(DataSafetyTest, ADataFileThatIsNotThereIsTold)
{
    const QString target = m_home.filePath(QStringLiteral("gone.db"));
    QFile::remove(StorePath());
    ASSERT_TRUE(QFile::link(target, StorePath()));
    for (const char* args : {"profile list", "day show", "weight set --date 2026-12-09 70"}) {
        const Result r = Cli(Words(args));
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_TRUE(r.err.contains(QStringLiteral("does not exist"))) << args << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << args;
    }
    const QString file = m_home.filePath(QStringLiteral("home-file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    for (const char* args : {"profile list", "weight set --date 2026-12-09 70"}) {
        QProcess p;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("VELLAMO_HOME"), file);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), Words(args));
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 1) << args;
        EXPECT_TRUE(p.readAllStandardError().contains("is a file, not a folder")) << args;
    }
}

// On a disk with no room left, even a look at the diary that fails says that the disk is full.
TEST_F(DataSafetyTest, AFullDiskIsNamed)
{
    const QString disk = m_home.filePath(QStringLiteral("disk"));
    QDir().mkpath(disk);
    const QByteArray path = QFile::encodeName(disk);
    if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounting a small file system is not permitted here: " << std::strerror(errno);
    QProcessEnvironment env = Environment();
    env.insert(QStringLiteral("VELLAMO_HOME"), disk);
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_BIN), args);
        p.waitForFinished(60000);
        return Result{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                      QString::fromUtf8(p.readAllStandardError())};
    };
    ASSERT_EQ(run(Words("profile new Anna")).code, 0);
    // The rest of the disk taken by a file.
    {
        QFile filler(disk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    for (const char* args :
         {"day show --date 2026-12-09", "profile list", "weight set --date 2026-12-09 70"}) {
        const Result r = run(Words(args));
        if (r.code != 0)
            EXPECT_TRUE(r.err.contains(QStringLiteral("the disk is full")))
                << args << ": " << r.err.toStdString();
        else
            EXPECT_FALSE(QByteArray(args).startsWith("weight")) << args;
    }
    ::umount(path.constData());
}

// The check finds what no program of ours writes in the data file, repairs it and says so.
TEST_F(DataSafetyTest, TheCheckRepairsAndSaysWhat)
{
    EXPECT_EQ(Cli(Words("check")).out, QStringLiteral("The databases are in the current format.\n"));
    {
        auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
        ASSERT_TRUE(store);
        CTreeTable tree(*store);
        ASSERT_TRUE(tree.NewRecord(5));
        tree.Buffer().parentId = 5;
        ASSERT_TRUE(tree.Save());
    }
    const Result r = Cli(Words("check"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Repaired: folder 5 is its own parent\n"));
    EXPECT_EQ(Cli(Words("check")).out, QStringLiteral("The databases are in the current format.\n"));
}

// A copy of entries, an import and a report stopped in the middle leave nothing of themselves:
// the diary, the foods and the report's file are as they were.
TEST_F(DataSafetyTest, WorkStoppedInTheMiddleLeavesNothingOfItself)
{
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7 --time 08:00")).code, 0);
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 8 --time 12:00")).code, 0);
    const QString csv = m_home.filePath(QStringLiteral("three.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("h\n");
        for (int id = 20; id < 23; ++id)
            f.write(
                QByteArray::number(id) +
                ",Fruit,Fresh,Pear,57,0,0,0,0,0,15,10,0,0,3,1,100,medium,178,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
    }
    const QString report = m_home.filePath(QStringLiteral("report"));
    const auto foods = [&] { return Cli(Words("food search pear")).out; };
    const struct
    {
        QStringList args;
        const char* point;
        int n;
    } cases[] = {
        {Words("entry copy --date 2026-12-09 --to 2026-12-10"), "entry-copied", 1},
        {Words("entry copy --date 2026-12-09 --to 2026-12-10"), "entry-copied", 2},
        {{QStringLiteral("import"), csv}, "import-food-written", 1},
        {{QStringLiteral("import"), csv}, "import-food-written", 3},
        {Words("export-report --from 2026-12-09 --to 2026-12-09") << report, "file-complete", 1},
        {Words("report-pdf --from 2026-12-09 --to 2026-12-09") << report, "file-complete", 1},
    };
    for (const auto& c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString() + " at " + c.point;
        const QString before = State();
        const QString foodsBefore = foods();
        EXPECT_EQ(CrashAt(c.args, QString::fromLatin1(c.point), c.n).code, -9) << what;
        EXPECT_EQ(State(), before) << what;
        EXPECT_EQ(foods(), foodsBefore) << what;
        EXPECT_FALSE(QFileInfo::exists(report)) << what;
        EXPECT_EQ(Cli(Words("check")).code, 0) << what;
    }
    // Not stopped, each is done.
    EXPECT_EQ(Cli(Words("entry copy --date 2026-12-09 --to 2026-12-10")).code, 0);
    EXPECT_EQ(Cli({QStringLiteral("import"), csv}).code, 0);
    EXPECT_TRUE(foods().contains(QStringLiteral("Pear")));
}

// A backup on a disk that fills, or whose last steps fail, names the cause and keeps the old set.
TEST_F(DataSafetyTest, AFailedBackupNamesItsCauseAndKeepsTheOldSet)
{
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    const QString oldState = State();
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7")).code, 0);
    const QString newState = State();
    for (const char* fault : {"free:0", "free:100", "free:1000", "sync", "rename"}) {
        QProcess p;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("VELLAMO_TEST_FILE_FAULT"), QString::fromLatin1(fault));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELLAMO_CLI_FAULT_BIN), {QStringLiteral("backup")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << fault;
        EXPECT_TRUE(err.contains(QStringLiteral(".bck.new could not be written: ")))
            << fault << ": " << err.toStdString();
        for (const char* f : BackupRestore::kFileNames)
            EXPECT_FALSE(QFile::exists(Doc(QLatin1String(f)) + QStringLiteral(".new"))) << fault << " " << f;
        ASSERT_EQ(Cli(Words("restore --yes")).code, 0) << fault;
        EXPECT_EQ(State(), oldState) << fault;
        ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7")).code, 0);
        ASSERT_EQ(State(), newState);
    }
}

// The other writing commands on a disk that fills at any of their writes: done, or nothing of
// them stored and a message.
TEST_F(DataSafetyTest, EveryWritingCommandOnAFillingDiskIsWholeOrNothing)
{
    const QString csv = m_home.filePath(QStringLiteral("pear.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "h\n20,Fruit,Fresh,Pear,57,0,0,0,0,0,15,10,0,0,3,1,100,medium,178,,0,,0,,0,,0,,0,,0,,0,,0,,0\n");
    }
    ASSERT_EQ(Cli(Words("meal add --date 2026-12-09 --food 7")).code, 0);
    ASSERT_EQ(Cli(Words("backup")).code, 0);
    ASSERT_EQ(Cli(Words("profile new Ben")).code, 0);
    ASSERT_EQ(Cli(Words("weight set --date 2026-12-09 80")).code, 0);
    const QString clean = m_home.filePath(QStringLiteral("clean.db"));
    ASSERT_TRUE(QFile::copy(StorePath(), clean));
    const auto everything = [&] { return State() + Cli(Words("food search pear")).out; };
    const QString before = everything();
    const QStringList commands[] = {
        Words("profile new Cecilia"), Words("profile open 1"),          {QStringLiteral("import"), csv},
        Words("restore --yes"),       Words("restore-nutrients --yes"),
    };
    for (const QStringList& args : commands) {
        bool sawFailure = false;
        for (int writes = 0; writes <= 16; writes += 2) {
            const std::string what =
                args.join(QLatin1Char(' ')).toStdString() + " full:" + std::to_string(writes);
            ResetStore(clean);
            const Result r = Cli(args, QStringLiteral("full:%1").arg(writes));
            if (r.code == 0)
                continue;
            sawFailure = true;
            EXPECT_EQ(r.code, 1) << what;
            EXPECT_TRUE(r.err.contains(QStringLiteral("the disk is full")))
                << what << ": " << r.err.toStdString();
            EXPECT_EQ(everything(), before) << what << ": " << r.err.toStdString();
        }
        EXPECT_TRUE(sawFailure) << args.join(QLatin1Char(' ')).toStdString();
    }
}
