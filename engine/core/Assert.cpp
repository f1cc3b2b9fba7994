/*
 * Reports a failed check on stderr and ends the process, flushing first because abort need not
 * flush streams.
 */
#include "engine/core/Assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertionFailed(const char* condition, std::string_view message, const char* file, int line) {
    std::fprintf(stderr, "Assertion failed: %s\n  at %s:%d\n  %.*s\n", condition, file, line,
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
