#pragma once
// What a chest reward pays.

#include <cstdint>

enum class RewardType : std::int32_t { None = 0, Coin = 1, Head = 2, Body = 3, Legs = 4 };
