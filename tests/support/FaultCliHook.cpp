// Linked into the test build of vellamo-cli: arms the failing VFS before main runs, the simulated
// disk of the files it writes (VELLAMO_TEST_FILE_FAULT: "free:BYTES", "sync", "rename"), and stops
// the program dead at a named point of its work (VELLAMO_TEST_CRASH="point:N", the N-th time it
// passes that point), as a crash or a power cut would.
#include "platform/CrashPoint.h"
#include "platform/PrivateFile.h"
#include "support/FaultVfs.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string g_point;
int g_left = 0;

void StopAt(const char* name)
{
    if (g_point == name && --g_left == 0)
        std::raise(SIGKILL);
}

bool Arm()
{
    FaultVfs::ArmFromEnvironment();
    PrivateFile::SimulateDisk(qgetenv("VELLAMO_TEST_FILE_FAULT"));
    if (const char* crash = std::getenv("VELLAMO_TEST_CRASH")) {
        const char* colon = std::strrchr(crash, ':');
        if (colon) {
            g_point.assign(crash, colon);
            g_left = std::atoi(colon + 1);
            CrashPoint::SetHook(StopAt);
        }
    }
    return true;
}

const bool g_armed = Arm();

} // namespace
