#include "BackupSet.h"

#include "platform/CrashPoint.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLockWaitMs = 30000;
const QByteArray kHeader = "Vellamo backup set 1";

QByteArray Name(const QString& path)
{
    return QFile::encodeName(path);
}

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file names of a list with their fingerprints; false when it is no list of ours.
bool ReadList(const QString& path, std::map<QString, QByteArray>* files)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.value(0) != kHeader)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const qsizetype tab = lines[i].indexOf('\t');
        if (tab <= 0)
            return false;
        (*files)[QString::fromUtf8(lines[i].left(tab))] = lines[i].mid(tab + 1);
    }
    return true;
}

// Writes a small file whole and on disk, readable by its owner alone.
bool WriteSynced(const QString& path, const QByteArray& bytes, QString* error)
{
    const int fd =
        ::open(Name(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    const QString why = SystemError();
    if (fd >= 0 && ::close(fd) != 0)
        ok = false;
    if (!ok) {
        *error = BackupSet::tr("The file %1 could not be written: %2.").arg(path, why);
        ::unlink(Name(path).constData());
    }
    return ok;
}

bool Rename(const QString& from, const QString& to, QString* error)
{
    CrashPoint::Reach("backup-rename");
    // rename() replaces a link at the name by the file, never writing through it.
    if (::rename(Name(from).constData(), Name(to).constData()) == 0)
        return true;
    *error = BackupSet::tr("The file %1 could not be renamed to %2: %3.").arg(from, to, SystemError());
    return false;
}

} // namespace

BackupSet::BackupSet(const QString& folder, const QStringList& fileNames)
    : m_folder(folder), m_fileNames(fileNames)
{
}

BackupSet::~BackupSet()
{
    if (m_lock >= 0)
        ::close(m_lock); // ends the lock
}

QString BackupSet::Path(const QString& fileName) const
{
    return m_folder + QLatin1Char('/') + fileName;
}

QString BackupSet::NewPath(const QString& fileName) const
{
    return Path(fileName) + QStringLiteral(".new");
}

bool BackupSet::Lock(QString* error)
{
    // Without the folder there is no set to protect; writing into it fails and says so.
    if (!QFileInfo(m_folder).isDir())
        return true;
    const QString path = Path(QLatin1String(kLockName));
    m_lock = ::open(Name(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0 && (errno == EROFS || errno == EACCES)) // a set in a read-only folder restores
        m_lock = ::open(Name(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (m_lock < 0 && (errno == ENOENT || errno == EROFS || errno == EACCES))
        return true; // nobody can write a set there: there is nothing to take turns over
    if (m_lock < 0) {
        *error = tr("The backup folder %1 cannot be used: the lock file %2 cannot be made: %3.")
                     .arg(m_folder, path, SystemError());
        return false;
    }
    // The system ends the lock with the program that holds it, however that program ends.
    QDeadlineTimer deadline(kLockWaitMs);
    while (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || deadline.hasExpired()) {
            *error = tr("Another backup or restore of the files in %1 is running. Please try again when "
                        "it has finished.")
                         .arg(m_folder);
            ::close(m_lock);
            m_lock = -1;
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool BackupSet::SyncFolder(QString* error) const
{
    const int fd = ::open(Name(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    const QString why = SystemError();
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        *error = tr("The backup folder %1 could not be written to disk: %2.").arg(m_folder, why);
    return ok;
}

bool BackupSet::Recover(QString* error)
{
    if (QFile::exists(Path(QLatin1String(kPendingName))) && !FinishPending(error))
        return false;
    // New files of a backup that stopped before its switch began: the old set is whole.
    DiscardNew();
    return true;
}

bool BackupSet::FinishPending(QString* error)
{
    const QString pending = Path(QLatin1String(kPendingName));
    std::map<QString, QByteArray> files;
    if (!ReadList(pending, &files)) {
        // Never finished writing: the switch had not begun.
        ::unlink(Name(pending).constData());
        return true;
    }
    for (const auto& [name, fingerprint] : files) {
        if (QFileInfo::exists(NewPath(name)) && !Rename(NewPath(name), Path(name), error))
            return false;
    }
    return SyncFolder(error) && Rename(pending, Path(QLatin1String(kListName)), error) && SyncFolder(error);
}

bool BackupSet::Replace(const Digests& digests, QString* error)
{
    QByteArray list = kHeader + '\n';
    for (const auto& [name, digest] : digests)
        list += name.toUtf8() + '\t' + digest + '\n';
    const QString pending = Path(QLatin1String(kPendingName));
    const QString written = NewPath(QLatin1String(kPendingName));
    // The new files on disk before the list that points at them, the list before the switch.
    if (!SyncFolder(error) || !WriteSynced(written, list, error))
        return false;
    if (!Rename(written, pending, error)) {
        ::unlink(Name(written).constData());
        return false;
    }
    return SyncFolder(error) && FinishPending(error);
}

void BackupSet::DiscardNew()
{
    for (const QString& name : m_fileNames)
        ::unlink(Name(NewPath(name)).constData());
    ::unlink(Name(NewPath(QLatin1String(kPendingName))).constData());
}

bool BackupSet::CheckWhole(const Digests& digests, QString* error) const
{
    const QString listPath = Path(QLatin1String(kListName));
    if (!QFile::exists(listPath))
        return true;
    const auto refuse = [&](const QString& name) {
        *error = tr("The backup files in %1 are not one backup: %2 does not hold what the last backup "
                    "wrote. Nothing was changed. To restore these files all the same, remove %3 first.")
                     .arg(m_folder, name, listPath);
        return false;
    };
    std::map<QString, QByteArray> files;
    if (!ReadList(listPath, &files))
        return refuse(QLatin1String(kListName));
    for (const auto& [name, digest] : digests) {
        const auto it = files.find(name);
        if (it == files.end() || it->second != digest)
            return refuse(name);
    }
    return true;
}

bool BackupSet::HasList() const
{
    return QFileInfo::exists(Path(QLatin1String(kListName)));
}

bool BackupSet::Lists(const QString& fileName) const
{
    std::map<QString, QByteArray> files;
    return ReadList(Path(QLatin1String(kListName)), &files) && files.count(fileName) > 0;
}
