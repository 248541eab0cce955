/*
 * A QIODevice that replaces a file so that it holds either the old contents or the complete new
 * ones. Open makes a 0600 temporary beside the target and writeData fills it. Commit syncs it,
 * renames it over the target and syncs the folder, while Abandon deletes the temporary on failure
 * or destruction. "-" and paths that are not regular files are written directly, with SIGPIPE held
 * off during writes. Process-wide test settings can shrink the free space or make the sync or the
 * rename fail.
 */
#include "PrivateFile.h"

#include "platform/CrashPoint.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The simulated disk of the tests.
qint64 g_free = -1;
// Which step of Commit reports EIO instead of running; SimulateDisk sets it together with g_free.
PrivateFile::Fault g_fault = PrivateFile::Fault::None;

// A reader of a pipe that went away would end the program by SIGPIPE: the write fails instead.
class NoSigpipe
{
public:
    NoSigpipe()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe, &m_old);
    }
    ~NoSigpipe()
    {
        // A SIGPIPE raised by this write is taken out of the pending set with a zero timeout, so
        // restoring the old mask does not deliver it; one pending from before is left alone.
        if (m_raised && !m_wasPending) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec none = {0, 0};
            while (sigtimedwait(&pipe, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    void Raised() { m_raised = true; }

private:
    sigset_t m_old;
    bool m_wasPending = false;
    bool m_raised = false;
};

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

PrivateFile::PrivateFile(const QString& path) : m_path(path) {}

PrivateFile::~PrivateFile()
{
    Abandon();
}

bool PrivateFile::Fail(int error)
{
    m_failed = true;
    m_error = QString::fromLocal8Bit(std::strerror(error));
    setErrorString(m_error);
    return false;
}

bool PrivateFile::Open()
{
    m_failed = false;
    m_error.clear();
    if (m_path == QLatin1String("-")) {
        m_fd = STDOUT_FILENO;
        m_stream = true;
        return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    const QByteArray name = Native(m_path);
    struct stat info = {};
    // stat follows links, so a link to a regular file is resolved by realpath: the file it points
    // to is replaced and the link itself stays.
    if (::stat(name.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            m_failed = true;
            m_error = tr("it is a folder");
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            // Opened as it is: no file is made in its place, and a pipe is not truncated.
            m_fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (m_fd < 0)
                return Fail(errno);
            m_ownsFd = true;
            m_stream = true;
            return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        }
        char resolved[PATH_MAX];
        if (!::realpath(name.constData(), resolved))
            return Fail(errno);
        m_final = resolved;
    } else if (errno == ENOENT) {
        m_final = Native(QFileInfo(m_path).absoluteFilePath());
    } else {
        return Fail(errno);
    }
    // The new file beside the one it replaces, so that the rename cannot cross disks.
    const qsizetype slash = m_final.lastIndexOf('/');
    // Example: /home/u/diary.db gives the template /home/u/.diary.db.XXXXXX; the name part is cut
    // to 200 characters to stay within file name length limits.
    m_temporary = m_final.left(slash + 1) + '.' + m_final.mid(slash + 1).left(200) + ".XXXXXX";
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC); // made 0600
    if (m_fd < 0) {
        m_temporary.clear();
        return Fail(errno);
    }
    m_ownsFd = true;
    // The mode is set again on the descriptor, so the file ends up 0600 however it was created.
    if (::fchmod(m_fd, S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        Abandon();
        return Fail(error);
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 PrivateFile::writeData(const char* data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    std::optional<NoSigpipe> noSigpipe;
    if (m_stream)
        noSigpipe.emplace();
    qint64 done = 0;
    while (done < size) {
        qint64 n = size - done;
        if (g_free >= 0) {
            // Example: with 10 simulated free bytes, a 25-byte write first writes 10, then finds 0
            // left and fails with ENOSPC.
            n = std::min(n, g_free);
            if (n == 0) {
                Fail(ENOSPC);
                return -1;
            }
        }
        const ssize_t w = ::write(m_fd, data + done, static_cast<size_t>(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE && noSigpipe)
                noSigpipe->Raised();
            Fail(errno);
            return -1;
        }
        if (g_free >= 0)
            g_free -= w;
        done += w;
    }
    return size;
}

bool PrivateFile::Commit()
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = tr("it is not open");
        return false;
    }
    if (m_failed) {
        const QString error = m_error;
        Abandon();
        m_error = error;
        return false;
    }
    int error = 0;
    struct stat info = {};
    const bool syncs = ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode);
    if (syncs && (g_fault == Fault::Sync ? (errno = EIO, true) : ::fsync(m_fd) != 0))
        error = errno;
    if (m_ownsFd) {
        if (::close(m_fd) != 0 && error == 0)
            error = errno;
        m_ownsFd = false;
    }
    m_fd = -1;
    QIODevice::close();
    if (error == 0 && !m_temporary.isEmpty()) {
        // Reached once the data is synced but before the rename, so stopping here leaves the old
        // file intact with a complete temporary beside it.
        CrashPoint::Reach("file-complete");
        if (g_fault == Fault::Rename ? (errno = EIO, true)
                                     : ::rename(m_temporary.constData(), m_final.constData()) != 0) {
            error = errno;
        } else {
            m_temporary.clear();
            // The new name itself reaches the disk.
            const int folder = ::open(m_final.left(m_final.lastIndexOf('/') + 1).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                // EINVAL is tolerated for file systems whose folders cannot be synced.
                if (::fsync(folder) != 0 && errno != EINVAL)
                    error = errno;
                ::close(folder);
            }
        }
    }
    if (error != 0) {
        // Any error removes the temporary if the rename did not take it and closes the device;
        // Fail then records the text for Error().
        Abandon();
        return Fail(error);
    }
    return true;
}

void PrivateFile::CloseDescriptor()
{
    if (m_ownsFd && m_fd >= 0)
        ::close(m_fd);
    m_ownsFd = false;
    m_fd = -1;
}

void PrivateFile::Abandon()
{
    CloseDescriptor();
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    if (isOpen())
        QIODevice::close();
}

bool PrivateFile::Write(const QString& path, const QByteArray& bytes, QString* error)
{
    PrivateFile file(path);
    // A write that fails partway returns less than bytes.size(), so Commit is skipped and the
    // destructor's Abandon removes the temporary.
    if (file.Open() && file.write(bytes) == bytes.size() && file.Commit())
        return true;
    *error = file.Error();
    return false;
}

void PrivateFile::SimulateDisk(qint64 freeBytes, Fault fault)
{
    g_free = freeBytes;
    g_fault = fault;
}

bool PrivateFile::SimulateDisk(const QByteArray& text)
{
    if (text == "sync" || text == "rename") {
        SimulateDisk(-1, text == "sync" ? Fault::Sync : Fault::Rename);
        return true;
    }
    bool ok = false;
    // Accepts "sync", "rename" or "free:N"; for example, "free:4096" limits all later writes to
    // 4096 bytes in total. Anything else, or a negative N, returns false and changes nothing.
    const qint64 free = text.startsWith("free:") ? text.mid(5).toLongLong(&ok) : -1;
    if (!ok || free < 0)
        return false;
    SimulateDisk(free);
    return true;
}
