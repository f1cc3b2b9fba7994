#pragma once
// A route the completability check found, as an input script the game plays (engine/input
// InputScript: "Horizontal" axis values and "Jump" presses and releases by frame), so a headless run
// of the real game can follow it to the exit. Frame 0 is where the script starts; the route begins
// after `leadIn` frames, in which the player appears at the start and lands. One frame is one physics
// step (run the game with --delta 0.02).

#include "game/generator/LevelReach.hpp"

#include <nlohmann/json_fwd.hpp>

#include <vector>

class LevelRoute {
public:
    // Frames a jump is held at the least before it is let go: by then the rise is below the speed a
    // release would cut, so letting go changes nothing.
    static constexpr int HOLD_FRAMES = 6;

    static nlohmann::json InputScript(const std::vector<LevelReach::RouteStep>& route, int leadIn);
};
