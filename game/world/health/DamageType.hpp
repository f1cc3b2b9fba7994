#pragma once
// The kind of a dealer's damage. It is kept with the dealer for its looks and sounds; every kind is
// subtracted from a health alike.

#include <cstdint>

enum class DamageType : std::int32_t { Kinetic = 0, Energy = 1, Explosive = 2 };
