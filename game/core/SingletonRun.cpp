/*
 * Keeps a process-wide run number that starts at 0 and rises by one per `BeginNext`.
 */
#include "game/core/SingletonRun.hpp"

namespace {
std::uint64_t g_run = 0;
}

std::uint64_t SingletonRun::Current() {
    return g_run;
}

void SingletonRun::BeginNext() {
    ++g_run;
}
