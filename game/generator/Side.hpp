#pragma once
// The four directions of the chunk grid, and none. The values are fixed: layouts are described by them.

#include <cstdint>

enum class Side : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3, None = 4 };
