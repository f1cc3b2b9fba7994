#pragma once
// Turns the finger events of any device into the frame's list of touches with stable, small ids.
//
// Fingers are known by (device, finger) while they are down; each gets the lowest id no other
// touch holds, kept until it lifts. At `Commit` the fingers become this frame's touches, in the
// order they touched down: Began once, then Moved or Stationary each frame, then Ended once, after
// which the touch and its id are gone. A finger that touches and lifts between two frames is
// still seen: Began in one frame, Ended in the next.

#include "engine/input/InputEvent.hpp"
#include "engine/input/Touch.hpp"

#include <vector>

namespace engine {

class TouchTracker {
public:
    // Returns whether the event moved the primary finger: the one that touched down while no other
    // finger was down, until it lifts. The mouse follows it.
    bool Feed(const TouchEvent& event);
    void Commit();

    const std::vector<Touch>& touches() const { return m_touches; }

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
        Vector2 position;
        bool shown = false;    // has appeared in a frame (as Began)
        bool moved = false;    // since the last frame
        bool lifted = false;   // the device reported it up
        bool endShown = false; // appeared as Ended; removed at the next commit
    };

    Finger* FindDown(const TouchEvent& event);
    int LowestFreeId() const;

    std::vector<Finger> m_fingers; // in touch-down order
    std::vector<Touch> m_touches;
    int m_primaryId = -1;
};

} // namespace engine
