// The files export-report and report-pdf write: whole or not at all, never in place of what is not
// a file, readable by their owner alone.
#include "support/CliFixture.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <map>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

mode_t TypeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Reads a pipe from before its writer opens it until it has been closed, and keeps what came.
class PipeReader
{
public:
    explicit PipeReader(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
          m_thread([this] { Run(); })
    {
    }
    ~PipeReader() { Stop(); }
    // Once the writer has ended: the rest is read and the pipe closed.
    QByteArray Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return m_got;
    }
    bool IsOpen() const { return m_fd >= 0; }

private:
    void Run()
    {
        if (m_fd < 0)
            return;
        char buf[65536];
        for (;;) {
            pollfd p{m_fd, POLLIN, 0};
            ::poll(&p, 1, 50);
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                m_got.append(buf, n);
                continue;
            }
            if (m_stop)
                return;
        }
    }

    int m_fd;
    std::atomic<bool> m_stop = false;
    QByteArray m_got;
    std::thread m_thread;
};

class ReportFilesTest : public CliTest
{
protected:
    static constexpr const char* kCommands[] = {"export-report", "report-pdf"};

    void SetUp() override
    {
        CliTest::SetUp();
        // A month of meals of a food with a long name: files of tens of KiB.
        static std::map<QString, QByteArray> made;
        if (made.empty()) {
            {
                auto store = RecordStore::Open(StorePath(), nullptr, nullptr);
                ASSERT_TRUE(store);
                CFoodTable foods(*store);
                foods.NewRecord(9);
                foods.Buffer().name = QStringLiteral("Porridge with oats, milk and honey ").repeated(80);
                foods.Buffer().values[Nutrient::Energy] = 120;
                foods.Buffer().referenceWeight = 100;
                foods.Save();
            }
            ASSERT_EQ(Cli(Words("profile new Anna")).code, 0);
            for (int day = 1; day <= 30; ++day) {
                ASSERT_EQ(Cli({QStringLiteral("meal"), QStringLiteral("add"), QStringLiteral("--date"),
                               QStringLiteral("2026-11-%1").arg(day, 2, 10, QLatin1Char('0')),
                               QStringLiteral("--food"), QStringLiteral("9"), QStringLiteral("--grams"),
                               QStringLiteral("250")})
                              .code,
                          0);
            }
            for (const QString& name : QDir(m_home.path()).entryList(QDir::Files))
                made[name] = Bytes(m_home.filePath(name));
        } else {
            for (const auto& [name, bytes] : made)
                Put(m_home.filePath(name), bytes, 0600);
        }
        ASSERT_TRUE(m_out.isValid());
    }

    QStringList Args(const char* command, const QString& file) const
    {
        return {QString::fromLatin1(command), QStringLiteral("--from"),     QStringLiteral("2026-11-01"),
                QStringLiteral("--to"),       QStringLiteral("2026-11-30"), file};
    }

    // Runs the command with standard output kept apart as bytes, in the folder of the files;
    // `fault` makes the disk of the test build full or failing (VELLAMO_TEST_FILE_FAULT).
    Result Run(const QStringList& args, QByteArray* out = nullptr, const QString& fault = QString())
    {
        QProcess p;
        QProcessEnvironment env = Environment();
        if (!fault.isEmpty())
            env.insert(QStringLiteral("VELLAMO_TEST_FILE_FAULT"), fault);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_out.path());
        p.start(fault.isEmpty() ? QStringLiteral(VELLAMO_CLI_BIN) : QStringLiteral(VELLAMO_CLI_FAULT_BIN),
                args);
        if (!p.waitForFinished(60000))
            return {};
        const QByteArray bytes = p.readAllStandardOutput();
        if (out)
            *out = bytes;
        return {p.exitCode(), QString::fromUtf8(bytes), QString::fromUtf8(p.readAllStandardError())};
    }

    // The file the command writes where nothing is in the way.
    QByteArray Whole(const char* command)
    {
        const QString file = m_home.filePath(QStringLiteral("whole"));
        QFile::remove(file);
        const Result r = Cli(Args(command, file));
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return Bytes(file);
    }

    // What a command that could not write its file must leave: a failure, a message, and the
    // folder as it was (the old file as it was, or none).
    void ExpectNothingWritten(const Result& r, const QString& folder, const QStringList& before,
                              const QString& file, const QByteArray& old)
    {
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("could not be written"))) << r.err.toStdString();
        EXPECT_EQ(Names(folder), before);
        if (old.isNull())
            EXPECT_FALSE(QFileInfo::exists(file));
        else
            EXPECT_EQ(Bytes(file), old);
    }

    QTemporaryDir m_out;
};

} // namespace

// The disk fills at several points of the file, or its last steps fail: the command fails with a
// message and leaves no part of the file; an earlier file stays as it was.
TEST_F(ReportFilesTest, AFullDiskLeavesNothingAndSaysSo)
{
    for (const char* command : kCommands) {
        const qsizetype size = Whole(command).size();
        ASSERT_GT(size, 49152) << command;
        QStringList faults{QStringLiteral("sync"), QStringLiteral("rename")};
        for (qint64 free :
             {qint64(0), qint64(1), qint64(4096), qint64(32768), qint64(49152), qint64(size - 1)})
            faults << QStringLiteral("free:%1").arg(free);
        // Every other case has a file at the name already.
        for (qsizetype i = 0; i < faults.size(); ++i) {
            const QByteArray old = i % 2 ? QByteArray("the file that was there\n") : QByteArray();
            SCOPED_TRACE(QStringLiteral("%1, %2, %3")
                             .arg(QLatin1String(command), faults[i], old.isNull() ? "new" : "replacing")
                             .toStdString());
            const QString file = m_out.filePath(QStringLiteral("report"));
            QFile::remove(file);
            if (!old.isNull())
                Put(file, old);
            const QStringList before = Names(m_out.path());
            ExpectNothingWritten(Run(Args(command, file), nullptr, faults[i]), m_out.path(), before, file,
                                 old);
        }
    }
}

// The same on a real disk that is full: a small memory file system, which only root may mount.
TEST_F(ReportFilesTest, ARealFullDiskLeavesNothingAndSaysSo)
{
    const QByteArray disk = QFile::encodeName(m_out.filePath(QStringLiteral("disk")));
    ASSERT_EQ(::mkdir(disk.constData(), 0700), 0);
    if (::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=32k") != 0)
        GTEST_SKIP() << "mounting a small file system is not permitted here: " << std::strerror(errno);
    ::umount(disk.constData());
    const QString folder = QFile::decodeName(disk);
    for (const char* command : kCommands) {
        // Some cases have a file at the name already.
        const struct
        {
            const char* size;
            QByteArray old;
        } cases[] = {{"size=4k", QByteArray()},
                     {"size=32k", QByteArray("the file that was there\n")},
                     {"size=48k", QByteArray()},
                     {"size=48k", QByteArray("the file that was there\n")}};
        for (const auto& [size, old] : cases) {
            SCOPED_TRACE(std::string(command) + ", " + size + (old.isNull() ? ", new" : ", replacing"));
            ASSERT_EQ(::mount("tmpfs", disk.constData(), "tmpfs", 0, size), 0);
            const QString file = QDir(folder).filePath(QStringLiteral("report"));
            if (!old.isNull())
                Put(file, old);
            const QStringList before = Names(folder);
            ExpectNothingWritten(Cli(Args(command, file)), folder, before, file, old);
            ::umount(disk.constData());
        }
    }
}

// A pipe, a link to one, a device and standard output are written into as they are and stay what
// they were; a device that fails the writes fails the command; a folder is refused.
TEST_F(ReportFilesTest, WhatIsNotAFileIsWrittenIntoNeverReplaced)
{
    const QString fifo = m_out.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = m_out.filePath(QStringLiteral("link-to-pipe"));
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const char* command : kCommands) {
        SCOPED_TRACE(command);
        const QByteArray whole = Whole(command);
        const auto expectTheReport = [&](const QByteArray& got) {
            if (QByteArray(command) == "export-report") {
                EXPECT_EQ(got, whole);
            } else { // a PDF carries the time it was made
                EXPECT_TRUE(got.startsWith("%PDF-")) << got.left(16).toStdString();
                EXPECT_TRUE(got.trimmed().endsWith("%%EOF"));
                EXPECT_NEAR(double(got.size()), double(whole.size()), 64.0);
            }
        };
        for (const QString& target : {fifo, link}) {
            SCOPED_TRACE(target.toStdString());
            PipeReader reader(fifo);
            ASSERT_TRUE(reader.IsOpen());
            const Result r = Run(Args(command, target));
            const QByteArray got = reader.Stop();
            EXPECT_EQ(r.code, 0) << r.err.toStdString();
            expectTheReport(got);
            EXPECT_EQ(TypeOf(fifo), mode_t(S_IFIFO));
            EXPECT_EQ(TypeOf(link), mode_t(S_IFLNK));
        }
        // "-": standard output, and no file of that name.
        QByteArray out;
        const Result r = Run(Args(command, QStringLiteral("-")), &out);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        expectTheReport(out);
        EXPECT_FALSE(QFileInfo::exists(m_out.filePath(QStringLiteral("-"))));
        // A folder at the name.
        const QString folder = m_out.filePath(QStringLiteral("folder"));
        QDir().mkpath(folder);
        const Result refused = Run(Args(command, folder));
        EXPECT_EQ(refused.code, 1);
        EXPECT_FALSE(refused.err.isEmpty());
        EXPECT_EQ(TypeOf(folder), mode_t(S_IFDIR));
    }
    // Devices of our own, not the system's: one that takes everything (as /dev/null), one that
    // is always full (as /dev/full). Only root may make them.
    const QString sink = m_out.filePath(QStringLiteral("sink"));
    const QString full = m_out.filePath(QStringLiteral("full"));
    if (::mknod(QFile::encodeName(sink).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0 ||
        ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making a device is not permitted here: " << std::strerror(errno);
    for (const char* command : kCommands) {
        SCOPED_TRACE(command);
        const Result written = Run(Args(command, sink));
        EXPECT_EQ(written.code, 0) << written.err.toStdString();
        EXPECT_EQ(TypeOf(sink), mode_t(S_IFCHR));
        const Result failed = Run(Args(command, full));
        EXPECT_EQ(failed.code, 1);
        EXPECT_TRUE(failed.err.contains(QStringLiteral("No space left on device")))
            << failed.err.toStdString();
        EXPECT_EQ(TypeOf(full), mode_t(S_IFCHR));
    }
}

// A link to a file is followed, as an editor saves: the file it leads to is replaced whole and the
// link stays.
TEST_F(ReportFilesTest, ALinkToAFileIsFollowedAndKept)
{
    for (const char* command : kCommands) {
        SCOPED_TRACE(command);
        const QByteArray whole = Whole(command);
        const QString file = m_out.filePath(QStringLiteral("kept/report"));
        QDir().mkpath(m_out.filePath(QStringLiteral("kept")));
        Put(file, "old\n");
        const QString link = m_out.filePath(QStringLiteral("link"));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(file, link));
        const Result r = Run(Args(command, link));
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(TypeOf(link), mode_t(S_IFLNK));
        EXPECT_EQ(Bytes(file).size(), Bytes(m_home.filePath(QStringLiteral("whole"))).size());
        EXPECT_EQ(ModeOf(file), 0600u);
        EXPECT_EQ(Names(m_out.filePath(QStringLiteral("kept"))), QStringList{QStringLiteral("report")});
    }
}

// Every report is its owner's alone, made new or in place of a file anyone could read; a second
// user cannot read it even where the folder is open to all.
TEST_F(ReportFilesTest, ReportsAreReadableByTheirOwnerAlone)
{
    ASSERT_EQ(::chmod(QFile::encodeName(m_out.path()).constData(), 0755), 0);
    for (const char* command : kCommands) {
        for (bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(command) + (replacing ? ", replacing" : ", new"));
            const QString file = m_out.filePath(QStringLiteral("report"));
            QFile::remove(file);
            if (replacing)
                Put(file, "open to all\n", 0644);
            const Result r = Cli(Args(command, file));
            ASSERT_EQ(r.code, 0) << r.err.toStdString();
            EXPECT_EQ(ModeOf(file), 0600u);
            if (!OtherUser::Possible())
                continue;
            const QByteArray name = QFile::encodeName(file);
            EXPECT_EQ(OtherUser::Try(OtherUser::kNobody,
                                     [&] {
                                         const int fd = ::open(name.constData(), O_RDONLY);
                                         return fd >= 0 ? 0 : errno == EACCES ? 1 : 2;
                                     }),
                      1)
                << "a second user could read the report";
        }
    }
    if (!OtherUser::Possible())
        GTEST_SKIP() << OtherUser::kWhySkipped;
}
