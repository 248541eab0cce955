/*
 * Tests PrivateFile, which writes a whole byte buffer to a path, either through the static Write
 * or through an object with Open, write and Commit, reporting failure through an error string.
 * SimulateDisk injects a named fault for the next writes, and TearDown clears it so no fault
 * carries into another test. The checks look at the file's bytes, its lstat mode and every entry
 * of the temporary folder.
 */
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// An unreadable or missing file reads as empty, so a missing file and an empty one compare the
// same.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// lstat does not follow links, so a link left at the path would not report as a regular file; a
// failed call gives 0.
mode_t StatOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

class PrivateFileTest : public ::testing::Test
{
protected:
    void TearDown() override { PrivateFile::SimulateDisk(-1); }

    // Hidden and system entries are listed too, so a leftover dot-named partial file would show
    // up.
    QStringList Names() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
    // 5000 lines of 21 bytes each make 105000 bytes, more than the 65536-byte fault, so every
    // "free" case runs out partway.
    const QByteArray m_bytes = QByteArray("a line of the report\n").repeated(5000);
};

} // namespace

// Whatever step fails, the name keeps what it had (or nothing) and no other file is left.
TEST_F(PrivateFileTest, IsWrittenWholeOrNotAtAll)
{
    const QString path = m_dir.filePath(QStringLiteral("report.csv"));
    const QByteArray old = "the earlier file\n";
    const QByteArray faults[] = {
        "free:0", "free:1", "free:65536", "free:" + QByteArray::number(m_bytes.size() - 1), "sync", "rename"};
    for (const QByteArray& fault : faults) {
        for (bool replacing : {false, true}) {
            SCOPED_TRACE(fault.toStdString() + (replacing ? ", replacing" : ", new"));
            QFile::remove(path);
            if (replacing) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            // The fault is checked as accepted, so a name SimulateDisk does not know cannot pass
            // silently.
            ASSERT_TRUE(PrivateFile::SimulateDisk(fault));
            QString error;
            EXPECT_FALSE(PrivateFile::Write(path, m_bytes, &error));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(Names(), replacing ? QStringList{QStringLiteral("report.csv")} : QStringList());
            EXPECT_EQ(Bytes(path), replacing ? old : QByteArray());
        }
    }
    // The disk as it is: the file whole, its owner's alone whatever the mask of new files.
    PrivateFile::SimulateDisk(-1);
    // With a mask of 0, a file created without an explicit mode would come out 0666; expecting
    // exactly 0600 shows the mode is set by the write itself.
    const mode_t mask = ::umask(0);
    QString error;
    const bool written = PrivateFile::Write(path, m_bytes, &error);
    ::umask(mask);
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(Bytes(path), m_bytes);
    EXPECT_EQ(StatOf(path), mode_t(S_IFREG | 0600));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("report.csv")});
    EXPECT_FALSE(PrivateFile::SimulateDisk(QByteArray("full")));
}

// A pipe is written into and stays a pipe; a reader that goes away fails the write, and the
// program lives on to say so.
TEST_F(PrivateFileTest, WritesIntoAPipeAndTellsWhenItsReaderIsGone)
{
    const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Non-blocking lets the reader open before any writer exists, and the writer's Open then finds
    // a reader and does not block.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    {
        PrivateFile file(fifo);
        ASSERT_TRUE(file.Open()) << file.Error().toStdString();
        EXPECT_TRUE(file.IsStream());
        EXPECT_EQ(file.write("to the reader\n"), 14);
        EXPECT_TRUE(file.Commit()) << file.Error().toStdString();
    }
    char got[64] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 14);
    EXPECT_STREQ(got, "to the reader\n");

    PrivateFile file(fifo);
    ASSERT_TRUE(file.Open());
    ::close(reader);
    // With its only reader closed the write fails instead of ending the process, and Error carries
    // the system's text for EPIPE.
    EXPECT_EQ(file.write(m_bytes), -1);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Error(), QStringLiteral("Broken pipe"));
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo)));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("pipe")});
}

TEST_F(PrivateFileTest, RefusesAFolder)
{
    QString error;
    EXPECT_FALSE(PrivateFile::Write(m_dir.path(), m_bytes, &error));
    EXPECT_EQ(error, QStringLiteral("it is a folder"));
    // A missing parent folder reports the system's text for ENOENT.
    EXPECT_FALSE(PrivateFile::Write(m_dir.filePath(QStringLiteral("none/report.csv")), m_bytes, &error));
    EXPECT_EQ(error, QStringLiteral("No such file or directory"));
    EXPECT_TRUE(Names().isEmpty());
}
