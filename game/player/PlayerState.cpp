/*
 * Maps player states to display names and raw numbers back to states, with one name table setting
 * the valid range for both.
 */
#include "game/player/PlayerState.hpp"

#include <array>

namespace Kelp {
namespace {

// Indexed by the enum's numeric value, so the order must match PlayerState.
constexpr std::array<std::string_view, 8> NAMES = {"None",    "Standing",    "Running", "Falling",
                                                   "Jumping", "WallJumping", "Sliding", "SecondJumping"};

} // namespace

std::string_view ToString(PlayerState state) {
    const auto index = static_cast<std::size_t>(state);
    // A negative state wraps to a huge unsigned index and so also gives "Invalid".
    return index < NAMES.size() ? NAMES[index] : "Invalid";
}

std::optional<PlayerState> PlayerStateFromValue(std::int64_t value) {
    if (value < 0 || value >= static_cast<std::int64_t>(NAMES.size())) {
        return std::nullopt;
    }
    return static_cast<PlayerState>(value);
}

} // namespace Kelp
