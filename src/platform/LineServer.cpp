/*
 * Serves a local socket on which each connection of the same user sends lines that are answered
 * one by one through the handler. SomeoneListens keeps Listen from taking over a name that is in
 * use, and a stale socket file is removed before a second listen. Each accepted connection is
 * checked with SO_PEERCRED before its readyRead is wired to Answer.
 */
#include "LineServer.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether a program listens at the socket file: a connection is taken, or waits for its turn.
bool SomeoneListens(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // A path that does not fit sun_path together with its terminating zero cannot be connected to,
    // so it counts as having no listener.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    // A nonblocking connect returns EAGAIN when the listener's backlog is full, which still means
    // a program is there; a refused connection or a missing file means nobody listens.
    const bool listens = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
                         errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return listens;
}

} // namespace

LineServer::LineServer(Handler handler, QObject* parent) : QObject(parent), m_handler(std::move(handler)) {}

LineServer::~LineServer()
{
    Close();
}

bool LineServer::Listen(const QString& name, QString* error)
{
    Close();
    // Asked first: a listen with access options moves its socket over whatever has the name.
    if (SomeoneListens(name)) {
        if (error)
            *error = tr("another program listens there");
        return false;
    }
    m_server = new QLocalServer(this);
    // Limits access to the socket file to its owner.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!m_server->listen(name)) {
            if (error)
                *error = m_server->errorString();
            Close();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // Each accepted socket deletes itself once its peer disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!PeerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
        }
    });
    return true;
}

void LineServer::Close()
{
    if (!m_server)
        return;
    m_server->close(); // removes the socket file
    delete m_server;
    m_server = nullptr;
}

bool LineServer::PeerIsThisUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return descriptor >= 0 &&
           ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

void LineServer::Answer(QLocalSocket* socket)
{
    // Several lines that arrived together are answered in order; a partial line waits for the next
    // readyRead.
    while (socket->canReadLine()) {
        socket->write(m_handler(socket->readLine().trimmed()) + '\n');
        socket->flush();
    }
}
