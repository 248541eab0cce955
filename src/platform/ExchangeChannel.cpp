/*
 * Implements both ends of a one-line request and answer over local sockets. The sender turns a
 * number into a socket path in a per-user folder, checks that the listener runs as the same user,
 * writes one line and waits for one answered line, all within a single deadline. The receiver
 * wraps a LineServer whose handler parses the line, emits a signal and returns the answer, so
 * connected slots run before the sender gets its reply. Both ends go through EndpointName, so they
 * agree on the path only when they see the same XDG_RUNTIME_DIR setting.
 */
#include "ExchangeChannel.h"

#include "platform/LineServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace ExchangeChannel {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ExchangeChannel", text);
}

// A folder of this user's that nobody else may enter, or why not. A link is followed only where
// the user named the folder.
bool IsPrivateFolder(const QString& path, bool followLink, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // With followLink false, lstat describes a link itself, so S_ISDIR fails and a link placed
    // under the temporary folder's name is refused rather than followed.
    const int got = followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    QString why;
    if (got != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISDIR(info.st_mode))
        why = Tr("it is not a folder");
    else if (info.st_uid != ::geteuid())
        why = Tr("it belongs to another user");
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        why = Tr("other users may enter it");
    if (why.isEmpty())
        return true;
    if (error)
        *error = Tr("the folder %1 cannot be used: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

} // namespace

QString EndpointFolder(QString* error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return IsPrivateFolder(runtime, true, error) ? runtime : QString();
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("rvlzel-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU); // or it is there: checked below
    return IsPrivateFolder(own, false, error) ? own : QString();
}

QString EndpointName(quint32 number, QString* error)
{
    const QString folder = EndpointFolder(error);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("rvlzel-%1-%2").arg(::geteuid()).arg(number));
}

bool Send(quint32 number, const QByteArray& line, QByteArray* answer, int timeoutMs)
{
    if (number == 0)
        return false;
    const QString name = EndpointName(number);
    if (name.isEmpty())
        return false;
    // One deadline covers connecting, writing and reading the answer, so the whole exchange stays
    // within timeoutMs rather than timeoutMs per step.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
        return false;
    if (!LineServer::PeerIsThisUser(socket.socketDescriptor()))
        return false; // not a word to another user's program
    socket.write(line.endsWith('\n') ? line : line + '\n');
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    QByteArray got;
    // Reads until a line end arrives, since the answer may come in several pieces; anything after
    // the first line end is dropped.
    while (!got.contains('\n')) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !socket.waitForReadyRead(static_cast<int>(left)))
            return false;
        got += socket.readAll();
    }
    if (answer)
        *answer = got.left(got.indexOf('\n'));
    return true;
}

bool SendExchange(quint32 number, quint32 seconds, int timeoutMs)
{
    return Send(number, "RVLZEL_EXCHANGE " + QByteArray::number(seconds) + " 0", nullptr, timeoutMs);
}

bool SendRaise(quint32 number, int timeoutMs)
{
    return Send(number, "RAISE", nullptr, timeoutMs);
}

} // namespace ExchangeChannel

ExchangeEndpoint::ExchangeEndpoint(QObject* parent)
    : QObject(parent), m_server(new LineServer([this](const QByteArray& line) { return Handle(line); }, this))
{
}

ExchangeEndpoint::~ExchangeEndpoint() = default;

bool ExchangeEndpoint::Listen(quint32 number, QString* error)
{
    QString why;
    const QString name = ExchangeChannel::EndpointName(number, &why);
    if (name.isEmpty() || !m_server->Listen(name, &why)) {
        if (error)
            *error = QCoreApplication::translate("ExchangeChannel",
                                                 "Vellamo cannot take messages of the companion training log "
                                                 "at %1: %2.")
                         .arg(name.isEmpty() ? QStringLiteral("rvlzel-%1").arg(number)
                                             : QDir::toNativeSeparators(name),
                              why);
        return false;
    }
    m_number = number;
    return true;
}

QByteArray ExchangeEndpoint::Handle(const QByteArray& line)
{
    const QList<QByteArray> words = line.split(' ');
    // Exactly three words are required: "RVLZEL_EXCHANGE 12345 0" passes, while the same line
    // without the trailing 0 is answered "ERR". A seconds field that is not a number reads as 0
    // through toUInt.
    if (words.value(0) == "RVLZEL_EXCHANGE" && words.size() == 3) {
        emit exchangeReceived(words[1].toUInt());
        return "0";
    }
    // Unlike the exchange line, RAISE is accepted with any further words after it.
    if (words.value(0) == "RAISE") {
        emit raiseRequested();
        return "0";
    }
    return "ERR";
}
