#pragma once
// Checks of the program's own invariants: programmer errors, never bad data from files or the
// network (that is a logged error and a safe default). `ZET_ASSERT(condition, message)` is on in
// every build but release, where the build defines ZET_ASSERTS_OFF and the condition is not evaluated.
// A failed check prints the condition, where it sits and the message, which says how to fix the
// fault, then aborts the process.

#include <string_view>

namespace engine {

[[noreturn]] void AssertionFailed(const char* condition, std::string_view message, const char* file,
                                  int line);

} // namespace engine

#if defined(ZET_ASSERTS_OFF)
// Still compiled, never run: names used only by a check stay used, and the check keeps building.
#define ZET_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#else
#define ZET_ASSERT(condition, message)                                                                       \
    ((condition) ? static_cast<void>(0) : ::engine::AssertionFailed(#condition, message, __FILE__, __LINE__))
#endif
