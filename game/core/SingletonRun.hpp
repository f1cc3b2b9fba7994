#pragma once
// Numbers the runs of the game inside one process, so a persistent singleton knows whether it was
// destroyed in the current run.
//
// A persistent singleton dies only as the application quits, and from then on stays gone for the
// rest of that run. The game has one run per process. A process that starts another engine after
// the first one has ended (a test suite does) begins a new run first, so the singletons it uses
// can be created again.

#include <cstdint>

class SingletonRun {
public:
    static std::uint64_t Current();
    // Starts the next run: singletons destroyed in earlier runs may be created again.
    static void BeginNext();
};
