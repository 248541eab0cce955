#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>

// A file of the user's data, as every writer of one makes it: whole or not at all, and readable by
// its owner alone (mode 0600).
// - A name with nothing there, or a regular file: the bytes go to a new file beside it, which
//   takes the name only once every write, the sync to disk and the close succeeded. Until then an
//   earlier file stays as it was; a failure leaves no trace.
// - A link that leads to a regular file is followed: that file is replaced as above and the link
//   stays, as an editor saves through a link. A link that leads nowhere is replaced.
// - Something else that is there (a pipe, a terminal, a device, /dev/stdout) is written into as
//   the bytes come, each write checked; it is never replaced. "-" is standard output.
// - A folder is refused.
class PrivateFile : public QIODevice
{
    Q_DECLARE_TR_FUNCTIONS(PrivateFile)

public:
    explicit PrivateFile(const QString& path);
    ~PrivateFile() override; // what was not committed is abandoned
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    // Opens for writing; false with the reason in Error().
    bool Open();
    // Finishes the file; false with the reason, and then nothing at the name has changed (a
    // stream keeps what it was given).
    bool Commit();
    // Drops what was written: the new file goes, the name stays as it was.
    void Abandon();
    // Written into as it is, not replaced.
    bool IsStream() const { return m_stream; }
    // Why the file could not be written, in a few words.
    QString Error() const { return m_error; }

    // Writes the bytes as one file; false with the reason.
    static bool Write(const QString& path, const QByteArray& bytes, QString* error);

    // For tests: a disk with this many bytes free (-1: as it is) that fails a write beyond them,
    // or one where the sync to disk or the rename fails.
    enum class Fault
    {
        None,
        Sync,
        Rename,
    };
    static void SimulateDisk(qint64 freeBytes, Fault fault = Fault::None);
    // The same from a text: "free:BYTES", "sync" or "rename"; false for another text.
    static bool SimulateDisk(const QByteArray& text);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(int error);
    void CloseDescriptor();

    QString m_path;
    QByteArray m_final; // the name the new file takes
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_ownsFd = false;
    bool m_stream = false;
    bool m_failed = false;
    QString m_error;
};
