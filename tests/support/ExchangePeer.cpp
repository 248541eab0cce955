// A process at one end of the exchange channel, for tests that run it as another user:
//   exchange_peer listen NUMBER     listens as the program does; prints "listening" or
//                                   "refused REASON", then each message received, until stdin ends
//   exchange_peer send NUMBER LINE  sends the line; prints the answer, or "failed" (exit 1)
//   exchange_peer squat PATH        listens at PATH for anyone, as a user who takes a name would;
//                                   answers "SQUAT" and prints each line received, until stdin ends
#include "platform/ExchangeChannel.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

namespace {

void Say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("send") && args.size() == 4) {
        QByteArray answer;
        if (!ExchangeChannel::Send(args[2].toUInt(), args[3].toUtf8(), &answer, 3000)) {
            Say("failed");
            return 1;
        }
        Say(answer);
        return 0;
    }
    // Both listening modes end when standard input does.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[256];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0)
            app.quit();
    });
    ExchangeEndpoint endpoint;
    QLocalServer squat;
    if (mode == QLatin1String("listen") && args.size() == 3) {
        QString error;
        if (!endpoint.Listen(args[2].toUInt(), &error)) {
            Say("refused " + error.toUtf8());
            return 3;
        }
        QObject::connect(&endpoint, &ExchangeEndpoint::exchangeReceived,
                         [](quint32 seconds) { Say("exchange " + QByteArray::number(seconds)); });
        QObject::connect(&endpoint, &ExchangeEndpoint::raiseRequested, [] { Say("raise"); });
        Say("listening");
    } else if (mode == QLatin1String("squat") && args.size() == 3) {
        squat.setSocketOptions(QLocalServer::WorldAccessOption);
        if (!squat.listen(args[2])) {
            Say("refused " + squat.errorString().toUtf8());
            return 3;
        }
        QObject::connect(&squat, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* s = squat.nextPendingConnection()) {
                QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                    while (s->canReadLine()) {
                        Say("got " + s->readLine().trimmed());
                        s->write("SQUAT\n");
                        s->flush();
                    }
                });
            }
        });
        Say("listening");
    } else {
        std::fprintf(stderr, "usage: exchange_peer listen NUMBER | send NUMBER LINE | squat PATH\n");
        return 2;
    }
    return app.exec();
}
