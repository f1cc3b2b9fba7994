#pragma once
// The run of the game a persistent singleton lives in: one engine's lifetime.
//
// A persistent singleton dies only as the application quits, and from then on stays gone for the
// rest of that run. The game has one run per process; a process that starts another engine after
// the first one has ended (a test suite does) is in a new run, so its singletons can be made again.

#include <cstdint>

class SingletonRun {
public:
    static std::uint64_t Current();
};
