// ravelin-standin: a stand-in for the companion training log, showing how such a program talks to
// Vellamo (see doc/companion-exchange.md). It works on the data folder of VELLAMO_HOME (or the XDG
// folders), publishes its endpoint under "Software\Korvane\Ravelin" "HWND", answers Vellamo's
// messages and takes commands on standard input, one per line:
//   write PROFILE YYYY-MM-DD EXPENDITURE WEIGHT   writes the day's exchange record, then tells Vellamo
//   soak ROUNDS INTERVAL_MS PROFILE YYYY-MM-DD    writes and tells every interval, then prints its counts
//   quit
// Options: --log FILE (each message received: "exchange SECONDS" or "raise"), --hang (accepts
// messages and never answers, as a companion that hangs).
#include "platform/Clock.h"
#include "platform/CompanionLink.h"
#include "platform/DataFolders.h"
#include "platform/ExchangeChannel.h"
#include "platform/RecordStore.h"
#include "platform/Registry.h"
#include "storage/CDiaryTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>

#include <unistd.h>

namespace {

// Writes day records into a shared record store the way a companion training log would, then
// notifies a peer program over a local exchange channel. main parses options, opens the data
// folders and the store, listens on an endpoint numbered by its own process id, publishes that
// number in the registry, and creates the peer's key so the peer can publish its own number there.
// Commands arrive on standard input through a socket notifier and are answered one line each on
// standard output. The event loop runs until quit or end of input, after which the count of
// received exchanges is logged.
const QString kExchange = QString::fromLatin1(CDiaryTable::kExchangeName);

// Each reply is flushed at once, so a test reading the pipe sees the line without waiting for
// buffered output.
void Say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The day's record of the exchange database, written as a training log would: its own figures
// (expenditure and weight) into the record of that profile and day, made when there is none.
bool WriteExchange(RecordStore& store, quint32 profile, FileTime day, double expenditure, double weight)
{
    // Called before every open so that a first write on an empty store finds the database; whether
    // the write can go ahead is decided by OpenDb below.
    store.CreateDb(
        kExchange, 1000,
        {{CDiaryTable::kExDateProp, PropType::FileTime}, {CDiaryTable::kExProfileProp, PropType::UI4}});
    DbHandle h;
    if (!store.OpenDb(h, kExchange, CDiaryTable::kExDateProp))
        return false;
    // The day as seconds since 1970 is stored in the record and is also the value main sends to
    // the peer.
    const quint32 stamp = day.SecondsSince1970();
    // Writes go through the batch: Abandon discards them on failure, and Commit's result is
    // combined with ok, so a failure of either makes the function return false.
    RecordStore::Batch batch(store);
    bool found = false;
    const PropVal date = PropVal::Time(CDiaryTable::kExDateProp, day);
    // Scans the records carrying this date until one carries the requested profile; a record whose
    // properties cannot be read is skipped, and continue moves on to FindNextEqual.
    for (RecordOid o = store.FindFirstEqual(h, date); o && !found; o = store.FindNextEqual(h, date)) {
        std::vector<PropVal> props;
        if (!store.ReadProps(h, &props))
            continue;
        for (const PropVal& p : props)
            if (p.Id() == CDiaryTable::kExProfileProp && p.ToUInt() == profile)
                found = true;
    }
    bool ok = false;
    // With a profile match, only the stamp and the two figures are written to the current record;
    // otherwise a new record gets all six properties, with intake set to zero.
    if (found)
        ok = store.WriteProps(h, RecordStore::WriteTarget::Current,
                              {PropVal::UI4(CDiaryTable::kExStampProp, stamp),
                               PropVal::R8(CDiaryTable::kExExpenditureProp, expenditure),
                               PropVal::R8(CDiaryTable::kExWeightProp, weight)}) != 0;
    else
        ok = store.WriteProps(h, RecordStore::WriteTarget::New,
                              {date, PropVal::UI4(CDiaryTable::kExStampProp, stamp),
                               PropVal::UI4(CDiaryTable::kExProfileProp, profile),
                               PropVal::R8(CDiaryTable::kExIntakeProp, 0),
                               PropVal::R8(CDiaryTable::kExExpenditureProp, expenditure),
                               PropVal::R8(CDiaryTable::kExWeightProp, weight)}) != 0;
    if (!ok)
        batch.Abandon();
    // The database is closed before the batch commits.
    store.CloseDb(h);
    return batch.Commit() && ok;
}

// Vellamo's endpoint, as Vellamo publishes it.
quint32 VellamoNumber(const Registry& registry)
{
    // Stays 0 when the key or its value is missing, and that 0 is then passed to SendExchange.
    Registry::Key key;
    quint32 number = 0;
    if (registry.OpenKey(Registry::Hive::CurrentUser, QStringLiteral("Software\\Vellamo\\Vellamo"), &key))
        key.QueryDword(QStringLiteral("HWND"), &number);
    return number;
}

// Appends T00:00 and parses the result as local time, so the day is local midnight of the given
// date; text that does not parse leaves day untouched.
bool ParseDay(const QByteArray& text, FileTime* day)
{
    LocalDateTime t;
    if (!Clock::ParseNow(QString::fromLatin1(text) + QStringLiteral("T00:00"), &t))
        return false;
    *day = FileTime::FromLocal(t);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString logPath;
    bool hang = false;
    // An unknown argument, or --log given without a following value, falls to the usage branch and
    // exits with code 2.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--log") && i + 1 < args.size())
            logPath = args[++i];
        else if (args[i] == QLatin1String("--hang"))
            hang = true;
        else {
            std::fprintf(stderr, "usage: ravelin-standin [--log FILE] [--hang]\n");
            return 2;
        }
    }

    const DataFolders folders = DataFolders::FromEnvironment();
    QString error;
    if (!folders.EnsureExists(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::unique_ptr<RecordStore> store = RecordStore::Open(folders.StorePath(), nullptr, &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Registry registry(folders.RegistryPath(false), folders.RegistryPath(true));

    // Opens the file in append mode for each line, so lines from earlier runs remain and every
    // line is closed before the next message arrives.
    auto log = [&](const QByteArray& line) {
        if (logPath.isEmpty())
            return;
        QFile f(logPath);
        if (f.open(QIODevice::Append))
            f.write(line + '\n');
    };

    // The process id is the endpoint number: it is published in the registry and printed on the
    // ready line.
    const quint32 number = static_cast<quint32>(QCoreApplication::applicationPid());
    ExchangeEndpoint endpoint;
    QLocalServer hung;
    // With --hang the endpoint object never listens, so the signals connected below never fire and
    // received stays 0.
    if (hang) {
        // Takes every message and never answers.
        hung.listen(ExchangeChannel::EndpointName(number));
        QObject::connect(&hung, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* s = hung.nextPendingConnection())
                QObject::connect(s, &QLocalSocket::readyRead, s, [s] { s->readAll(); });
        });
    } else if (!endpoint.Listen(number)) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    int received = 0;
    QObject::connect(&endpoint, &ExchangeEndpoint::exchangeReceived, [&](quint32 seconds) {
        ++received;
        log("exchange " + QByteArray::number(seconds));
    });
    QObject::connect(&endpoint, &ExchangeEndpoint::raiseRequested, [&] { log("raise"); });

    // Publish the endpoint; make Vellamo's key so that Vellamo publishes its own at its start.
    Registry::Key key;
    registry.CreateKey(Registry::Hive::CurrentUser, QString::fromLatin1(CompanionLink::kCompanionKey), &key);
    key.SetDword(QStringLiteral("HWND"), number);
    Registry::Key vellamoKey;
    registry.CreateKey(Registry::Hive::CurrentUser, QStringLiteral("Software\\Vellamo\\Vellamo"),
                       &vellamoKey);

    // Watches descriptor 0; a read returning 0 or an error ends the event loop.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[4096];
        const ssize_t n = ::read(0, buf, sizeof buf);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buf, static_cast<qsizetype>(n));
        // Only complete lines are handled; a partial line stays in pending until the next read
        // supplies its newline.
        while (pending.contains('\n')) {
            const QByteArray line = pending.left(pending.indexOf('\n')).trimmed();
            pending.remove(0, pending.indexOf('\n') + 1);
            const QList<QByteArray> w = line.split(' ');
            FileTime day;
            // Returns at once, so any lines still in pending are never handled.
            if (w.value(0) == "quit") {
                app.quit();
                return;
            }
            // Needs exactly five words; the reply pairs the store result with the send result, for
            // example "done written untold" when the peer could not be reached.
            if (w.value(0) == "write" && w.size() == 5 && ParseDay(w[2], &day)) {
                const bool written =
                    WriteExchange(*store, w[1].toUInt(), day, w[3].toDouble(), w[4].toDouble());
                const bool told =
                    ExchangeChannel::SendExchange(VellamoNumber(registry), day.SecondsSince1970());
                Say("done " + QByteArray(written ? "written" : "failed") + (told ? " told" : " untold"));
            } else if (w.value(0) == "soak" && w.size() == 5 && ParseDay(w[4], &day)) {
                // Text that is not a number converts to 0, so a bad rounds value runs no rounds.
                const int rounds = w[1].toInt();
                const int interval = w[2].toInt();
                const quint32 profile = w[3].toUInt();
                int failedWrites = 0;
                int untold = 0;
                int lost = 0;
                const SystemClock clock;
                CDiaryTable reader(*store, clock);
                QElapsedTimer t;
                t.start();
                for (int i = 1; i <= rounds; ++i) {
                    // The round number is the expenditure and the weight is 70, so reading back
                    // any expenditure other than i counts as lost.
                    if (!WriteExchange(*store, profile, day, i, 70))
                        ++failedWrites;
                    CDiaryTable::Exchange back;
                    if (!reader.LookUpExchange(day, profile, &back) || back.expenditure != i)
                        ++lost;
                    if (!ExchangeChannel::SendExchange(VellamoNumber(registry), day.SecondsSince1970()))
                        ++untold;
                    // The soak loop keeps exec from running, so events are handled here to let the
                    // endpoint receive messages between rounds.
                    QCoreApplication::processEvents();
                    // Pacing is measured from the start: with an interval of 50, round 3 sleeps
                    // until 150 ms have elapsed; a round that overruns does not sleep, so delays
                    // do not pile up.
                    const qint64 next = static_cast<qint64>(i) * interval;
                    if (t.elapsed() < next)
                        QThread::msleep(static_cast<unsigned long>(next - t.elapsed()));
                }
                Say("soak " + QByteArray::number(rounds) + " failed-writes " +
                    QByteArray::number(failedWrites) + " lost " + QByteArray::number(lost) + " untold " +
                    QByteArray::number(untold) + " ms " + QByteArray::number(t.elapsed()));
            } else if (!line.isEmpty()) {
                Say("error " + line);
            }
        }
    });
    // The ready line tells the test that input is accepted and which endpoint number was
    // published.
    Say("ready " + QByteArray::number(number));
    const int rc = app.exec();
    // Written after exec returns, and only when --log was given.
    log("received " + QByteArray::number(received));
    return rc;
}
