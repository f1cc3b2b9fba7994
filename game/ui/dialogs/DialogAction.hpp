#pragma once
// A window's answer, and as a set of flags the buttons a question box shows.

#include <cstdint>

enum class DialogAction : std::int32_t { None = 0, Ok = 1, Cancel = 2, Close = 4, Yes = 8, No = 16 };

constexpr DialogAction operator|(DialogAction lhs, DialogAction rhs) {
    return static_cast<DialogAction>(static_cast<std::int32_t>(lhs) | static_cast<std::int32_t>(rhs));
}

// Whether every flag of `flag` is in `set`.
constexpr bool HasFlag(DialogAction set, DialogAction flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}
