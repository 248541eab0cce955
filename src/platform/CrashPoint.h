#pragma once

// Named points in work that must survive being stopped there (a crash, a power cut): the crash
// tests stop the program at one of them. Without a hook, passing a point does nothing.
namespace CrashPoint {

using Hook = void (*)(const char* name);

void SetHook(Hook hook);
// Passes the named point.
void Reach(const char* name);

} // namespace CrashPoint
