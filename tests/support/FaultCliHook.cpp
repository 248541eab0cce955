// Linked into the test build of vellamo-cli: arms the failing VFS before main runs, and the
// simulated disk of the files it writes (VELLAMO_TEST_FILE_FAULT: "free:BYTES", "sync", "rename").
#include "platform/PrivateFile.h"
#include "support/FaultVfs.h"

namespace {

const bool g_armed = (FaultVfs::ArmFromEnvironment(), true);
const bool g_fileFault = PrivateFile::SimulateDisk(qgetenv("VELLAMO_TEST_FILE_FAULT"));

} // namespace
