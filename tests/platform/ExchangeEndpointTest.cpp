#include "platform/ExchangeChannel.h"
#include "support/OtherUser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QCoreApplication& App()
{
    static int argc = 1;
    static char arg0[] = "ipc_tests";
    static char* argv[] = {arg0, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

sockaddr_un Address(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
    return address;
}

// Connects to the socket file: the descriptor, or -1 with errno.
int ConnectTo(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = Address(path);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    errno = error;
    return -1;
}

// Runs the program with the variable set, or unset when value is null, and back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

} // namespace

// The companion's messages reach the program through its endpoint; the sender waits for each
// answer, so it runs on a thread of its own while the endpoint's thread handles the messages.
TEST(ExchangeEndpoint, AnswersEachLineAndTakesOverASocketLeftBehind)
{
    App();
    const quint32 number = 3000000000u + static_cast<quint32>(::getpid());
    // What a program that did not end cleanly leaves at the endpoint's name: a socket file that
    // nobody listens on.
    const QString leftover = ExchangeChannel::EndpointName(number);
    ASSERT_FALSE(leftover.isEmpty());
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(leftover).constData(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        ASSERT_TRUE(QFile::exists(leftover));
    }

    quint32 seconds = 0;
    int raised = 0;
    {
        ExchangeEndpoint endpoint;
        QObject::connect(&endpoint, &ExchangeEndpoint::exchangeReceived, [&](quint32 s) { seconds = s; });
        QObject::connect(&endpoint, &ExchangeEndpoint::raiseRequested, [&] { ++raised; });
        ASSERT_TRUE(endpoint.Listen(number));
        EXPECT_EQ(endpoint.Number(), number);

        std::atomic<bool> done = false;
        bool sentExchange = false;
        bool sentRaise = false;
        QByteArray unknownAnswer;
        std::thread sender([&] {
            sentExchange = ExchangeChannel::SendExchange(number, 1234, 5000);
            ExchangeChannel::Send(number, "HELLO", &unknownAnswer, 5000);
            sentRaise = ExchangeChannel::SendRaise(number, 5000);
            done = true;
        });
        const QDeadlineTimer deadline(10000);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sender.join();
        EXPECT_TRUE(sentExchange);
        EXPECT_EQ(unknownAnswer, QByteArray("ERR"));
        EXPECT_TRUE(sentRaise);
    }
    EXPECT_EQ(seconds, 1234u);
    EXPECT_EQ(raised, 1);
    // An endpoint that ends leaves nothing behind, and nobody answers under its number.
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_FALSE(ExchangeChannel::SendRaise(number, 200));
}

// The endpoint's socket is in a folder of the user's that nobody else may enter: the runtime
// folder, else one of its own in the temporary folder; any other folder is refused with a reason.
TEST(ExchangeEndpoint, LivesInAFolderOnlyItsUserCanEnter)
{
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString uid = QString::number(::geteuid());
    {
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
        ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        EXPECT_EQ(ExchangeChannel::EndpointName(7), runtime + QStringLiteral("/rvlzel-%1-7").arg(uid));
        ::chmod(QFile::encodeName(runtime).constData(), 0755);
        QString error;
        EXPECT_EQ(ExchangeChannel::EndpointName(7, &error), QString());
        EXPECT_TRUE(error.contains(QStringLiteral("other users may enter it"))) << error.toStdString();
        ExchangeEndpoint endpoint;
        EXPECT_FALSE(endpoint.Listen(7, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("companion training log"))) << error.toStdString();
        EXPECT_FALSE(ExchangeChannel::SendRaise(7, 200));
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
        ScopedEnv tmp("TMPDIR", QFile::encodeName(dir.path()));
        const QString own = dir.filePath(QStringLiteral("rvlzel-") + uid);
        EXPECT_EQ(ExchangeChannel::EndpointName(7), own + QStringLiteral("/rvlzel-%1-7").arg(uid));
        EXPECT_EQ(ModeOf(own), mode_t(S_IFDIR | 0700));
    }
}

// A second endpoint under a number in use is refused with a reason; the first one keeps it.
TEST(ExchangeEndpoint, ANameInUseIsToldAndKept)
{
    App();
    const quint32 number = 3100000000u + static_cast<quint32>(::getpid());
    ExchangeEndpoint first;
    int raised = 0;
    QObject::connect(&first, &ExchangeEndpoint::raiseRequested, [&] { ++raised; });
    ASSERT_TRUE(first.Listen(number));
    ExchangeEndpoint second;
    QString error;
    EXPECT_FALSE(second.Listen(number, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("another program listens there"))) << error.toStdString();
    std::atomic<bool> done = false;
    bool sent = false;
    std::thread sender([&] {
        sent = ExchangeChannel::SendRaise(number, 5000);
        done = true;
    });
    const QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    sender.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(raised, 1);
}

namespace {

// exchange_peer run as a user in a temporary folder open to all (as /tmp is), without a runtime
// folder.
class OtherUserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!OtherUser::Possible())
            GTEST_SKIP() << OtherUser::kWhySkipped;
        App();
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(m_tmp.path()).constData(), 01777), 0);
    }

    void Start(QProcess& p, uid_t uid, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), m_tmp.path());
        p.setProcessEnvironment(env);
        OtherUser::RunAs(p, uid);
        p.start(QStringLiteral(EXCHANGE_PEER_BIN), args);
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    // Starts a listening mode and returns its first line.
    QByteArray StartListening(QProcess& p, uid_t uid, const QStringList& args)
    {
        Start(p, uid, args);
        while (!p.canReadLine() && p.waitForReadyRead(10000)) {
        }
        return p.readLine().trimmed();
    }
    // Ends a listening mode and returns the rest of what it printed.
    static QByteArray Stop(QProcess& p)
    {
        p.closeWriteChannel();
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    }
    QByteArray Send(uid_t uid, quint32 number, const char* line)
    {
        QProcess p;
        Start(p, uid, {QStringLiteral("send"), QString::number(number), QString::fromLatin1(line)});
        p.waitForFinished(10000);
        return p.readAllStandardOutput().trimmed();
    }
    QString OwnerFolder() const { return m_tmp.filePath(QStringLiteral("rvlzel-%1").arg(OtherUser::kOwner)); }
    QString OwnerEndpoint(quint32 number) const
    {
        return OwnerFolder() + QStringLiteral("/rvlzel-%1-%2").arg(OtherUser::kOwner).arg(number);
    }

    static constexpr quint32 kNumber = 4242;
    QTemporaryDir m_tmp;
};

} // namespace

// A second user who binds the name the endpoint had in the shared temporary folder takes nothing:
// the program listens in its own folder and its messages reach it. The second user cannot even
// connect there, and root's connection is hung up on unheard.
TEST_F(OtherUserTest, AnotherUserCannotTakeOrReachTheEndpoint)
{
    QProcess squatter;
    ASSERT_EQ(
        StartListening(squatter, OtherUser::kNobody,
                       {QStringLiteral("squat"),
                        m_tmp.filePath(QStringLiteral("rvlzel-%1-%2").arg(OtherUser::kOwner).arg(kNumber))}),
        QByteArray("listening"));
    QProcess owner;
    ASSERT_EQ(StartListening(owner, OtherUser::kOwner, {QStringLiteral("listen"), QString::number(kNumber)}),
              QByteArray("listening"));
    EXPECT_EQ(Send(OtherUser::kOwner, kNumber, "RAISE"), QByteArray("0"));

    const QByteArray endpoint = QFile::encodeName(OwnerEndpoint(kNumber));
    EXPECT_EQ(OtherUser::Try(OtherUser::kNobody,
                             [&] {
                                 const int fd = ConnectTo(QFile::decodeName(endpoint));
                                 return fd >= 0 ? 0 : errno == EACCES ? 1 : 2;
                             }),
              1)
        << "a second user reached the endpoint";
    const int fd = ConnectTo(QFile::decodeName(endpoint));
    ASSERT_GE(fd, 0) << std::strerror(errno);
    ::send(fd, "RAISE\n", 6, MSG_NOSIGNAL); // may find the connection already hung up on
    char answer[16];
    EXPECT_LE(::read(fd, answer, sizeof answer), 0) << "root's message was answered";
    ::close(fd);

    EXPECT_EQ(Stop(owner), QByteArray("raise\n"));
    EXPECT_EQ(Stop(squatter), QByteArray());
}

// A folder another user made where the program's own would be is refused, and the program says so.
TEST_F(OtherUserTest, AFolderAnotherUserMadeIsRefused)
{
    const QByteArray folder = QFile::encodeName(OwnerFolder());
    ASSERT_EQ(
        OtherUser::Try(OtherUser::kNobody, [&] { return ::mkdir(folder.constData(), 0777) == 0 ? 0 : 1; }),
        0);
    ::chmod(folder.constData(), 0777);
    QProcess owner;
    const QByteArray said =
        StartListening(owner, OtherUser::kOwner, {QStringLiteral("listen"), QString::number(kNumber)});
    EXPECT_TRUE(said.startsWith("refused ")) << said.toStdString();
    EXPECT_TRUE(said.contains("it belongs to another user")) << said.toStdString();
    Stop(owner);
    EXPECT_EQ(Send(OtherUser::kOwner, kNumber, "RAISE"), QByteArray("failed"));
}

// A sender sends nothing to a listener of another user, even at its own endpoint's place.
TEST_F(OtherUserTest, ASenderTalksToItsOwnUserOnly)
{
    const QByteArray folder = QFile::encodeName(OwnerFolder());
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::chown(folder.constData(), OtherUser::kOwner, OtherUser::kOwner), 0);
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    const sockaddr_un address = Address(OwnerEndpoint(kNumber));
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    ::chmod(address.sun_path, 0777);

    EXPECT_EQ(Send(OtherUser::kOwner, kNumber, "RAISE"), QByteArray("failed"));
    // The sender connected, saw who listens, and went without a word.
    const int peer = ::accept4(server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    ASSERT_GE(peer, 0) << std::strerror(errno);
    char got[16];
    EXPECT_EQ(::read(peer, got, sizeof got), 0);
    ::close(peer);
    ::close(server);
}
