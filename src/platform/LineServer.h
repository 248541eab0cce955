#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

// A local socket, open to this user alone, that takes messages of one line and answers each
// with one line once it has been handled: the listening side of the single instance and of the
// companion's endpoint. A peer of another user (root included) is hung up on unheard.
class LineServer : public QObject
{
    Q_OBJECT

public:
    // The answer to a line (both without the line end).
    using Handler = std::function<QByteArray(const QByteArray& line)>;

    explicit LineServer(Handler handler, QObject* parent = nullptr);
    ~LineServer() override;

    // Listens under the name. A socket file in the way where nobody listens is left by a program
    // that did not end cleanly: it is removed, and listening tried once more. One where a program
    // listens is in use and stays; false then, with the reason in *error.
    bool Listen(const QString& name, QString* error = nullptr);
    // Stops listening and removes the socket file.
    void Close();

    // Whether the program at the other end of a connected local socket runs as this user.
    static bool PeerIsThisUser(qintptr descriptor);

private:
    void Answer(QLocalSocket* socket);

    Handler m_handler;
    QLocalServer* m_server = nullptr;
};
