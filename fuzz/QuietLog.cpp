// Linked into every fuzz target: the readers log each fault they meet, and millions of runs must not
// spend their time writing those lines to the console.

#include "engine/core/Log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}
