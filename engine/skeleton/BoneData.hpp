#pragma once

#include <string>

namespace engine {

// A bone's transform relative to its parent: position in skeleton units, rotation in degrees
// counter-clockwise, and scale along its own axes (applied before the rotation).
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    // The pose `t` of the way from `from` to `to`, turning the shorter way round.
    static BonePose Lerp(const BonePose& from, const BonePose& to, float t);
};

// A bone of skeleton data: its name, its parent's index (-1 for a root; parents always come before
// their children), its length in skeleton units (what editors draw; it moves nothing) and its setup pose.
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float length = 0.0f;
    BonePose setup;
};

} // namespace engine
