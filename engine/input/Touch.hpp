#pragma once
// One finger on the screen as a frame sees it.

#include "engine/core/Vector2.hpp"

namespace engine {

enum class TouchPhase {
    Began,      // the finger touched down since the last frame
    Moved,      // it moved since the last frame
    Stationary, // it is down and did not move
    Ended       // it lifted since the last frame; the touch is gone in the next frame
};

struct Touch {
    // Small and stable for the life of the touch: the lowest number no other touch holds, so the
    // first finger is 0 whatever the device calls it.
    int fingerId = 0;
    Vector2 position; // screen pixels, origin at the bottom-left corner, y up
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
