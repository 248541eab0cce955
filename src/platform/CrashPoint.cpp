/*
 * Keeps one process-wide hook and calls it with each point's name.
 */
#include "CrashPoint.h"

namespace CrashPoint {

namespace {
Hook g_hook = nullptr;
} // namespace

void SetHook(Hook hook)
{
    g_hook = hook;
}

void Reach(const char* name)
{
    if (g_hook)
        g_hook(name);
}

} // namespace CrashPoint
