#pragma once
// The movement state of a player body, as published to every peer: what the animation, particles
// and sounds of the player react to.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelp {

enum class PlayerState : std::int32_t {
    None = 0,
    Standing = 1,
    Running = 2,
    Falling = 3,
    Jumping = 4,
    WallJumping = 5,
    Sliding = 6,
    // A jump made while moving sideways, not only the air jump.
    SecondJumping = 7,
};

// "Standing", "Running", ...; "Invalid" for a value outside the enumeration.
std::string_view ToString(PlayerState state);
// The state with this numeric value, or none when the value lies outside the enumeration.
std::optional<PlayerState> PlayerStateFromValue(std::int64_t value);

} // namespace Kelp
