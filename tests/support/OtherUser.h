#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// What a second user of the machine can do, tried for real: only root can become another user, so
// a test that needs one skips elsewhere (GTEST_SKIP() << OtherUser::kWhySkipped).
namespace OtherUser {

constexpr uid_t kNobody = 65534;
// A user with no entry in the user database: the owner of the program in the tests that need two.
constexpr uid_t kOwner = 65533;
constexpr const char* kWhySkipped =
    "a second user needs a test run by root (as in CI), in a build folder other users may enter";

// Gives up root for the user; in a child before it does anything else.
inline bool Become(uid_t uid)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0;
}

inline int Try(uid_t uid, const std::function<int()>& check);

// Root, and the test build's programs within reach of another user (a build in a folder only
// root may enter is not).
inline bool Possible()
{
    if (::geteuid() != 0)
        return false;
    static const bool reachable = [] {
        char exe[4096] = {};
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        return n > 0 && Try(kNobody, [&] { return ::access(exe, X_OK) == 0 ? 0 : 1; }) == 0;
    }();
    return reachable;
}

// Runs check as the user in a child process: its result (0 to 125), or -1 when it did not run.
inline int Try(uid_t uid, const std::function<int()>& check)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0)
        ::_exit(Become(uid) ? check() : 126);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) != 126 ? WEXITSTATUS(status) : -1;
}

// The process starts its program as the user.
inline void RunAs(QProcess& process, uid_t uid)
{
    process.setChildProcessModifier([uid] {
        if (!Become(uid))
            ::_exit(126);
    });
}

} // namespace OtherUser
