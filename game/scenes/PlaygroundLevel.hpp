#pragma once
// The frame every playground level shares: a tile-layer map written as rows of characters ('#'
// solid ground, 'b' bricks behind the play area, anything else empty; top row first, one world unit a
// cell, x from 0 and y from 0 at the floor row), pale hills drifting slowly far behind it, the
// ground's drop shadow, the scene's effects, one start position (where the network manager makes this
// peer's player), the play camera following the local player inside the map, and the touch controls
// over it all.

#include "engine/core/Vector2.hpp"
#include "game/camera/CameraBounds.hpp"

#include <span>
#include <string_view>

struct PlaygroundLevel {
    std::span<const std::string_view> rows;
    // Rows under the floor row, only there to be seen below the course.
    int rowsUnderFloor = 0;
    // The map's cells, world units by centre and size.
    CameraBounds::Rect bounds;
    engine::Vector2 start;
};

// Builds it all in the active scene.
void BuildPlaygroundLevel(const PlaygroundLevel& level);
