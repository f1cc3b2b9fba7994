#include "engine/input/TouchTracker.hpp"

#include <algorithm>

namespace engine {

TouchTracker::Finger* TouchTracker::FindDown(const TouchEvent& event) {
    const auto found = std::find_if(m_fingers.begin(), m_fingers.end(), [&event](const Finger& finger) {
        return !finger.lifted && finger.device == event.device && finger.finger == event.finger;
    });
    return found == m_fingers.end() ? nullptr : &*found;
}

int TouchTracker::LowestFreeId() const {
    // A touch shown as Ended in this frame is gone in the next, the first one a new finger can be in.
    const auto taken = [this](int id) {
        return std::any_of(m_fingers.begin(), m_fingers.end(),
                           [id](const Finger& finger) { return finger.id == id && !finger.endShown; });
    };
    int id = 0;
    while (taken(id)) {
        ++id;
    }
    return id;
}

bool TouchTracker::Feed(const TouchEvent& event) {
    Finger* finger = FindDown(event);
    if (finger == nullptr) {
        if (event.action != FingerAction::Down) {
            return false; // a move or lift of a finger we never saw go down
        }
        const bool anyDown = std::any_of(m_fingers.begin(), m_fingers.end(),
                                         [](const Finger& other) { return !other.lifted; });
        m_fingers.push_back({event.device, event.finger, LowestFreeId(), event.position});
        finger = &m_fingers.back();
        if (!anyDown) {
            m_primaryId = finger->id;
        }
    } else if (finger->position != event.position) {
        // A repeated touch-down of a finger that is already down is only a move.
        finger->position = event.position;
        finger->moved = true;
    }
    const bool primary = finger->id == m_primaryId;
    if (event.action == FingerAction::Up) {
        finger->lifted = true;
        if (primary) {
            m_primaryId = -1;
        }
    }
    return primary;
}

void TouchTracker::Commit() {
    std::erase_if(m_fingers, [](const Finger& finger) { return finger.endShown; });
    m_touches.clear();
    for (Finger& finger : m_fingers) {
        TouchPhase phase = TouchPhase::Stationary;
        if (!finger.shown) {
            phase = TouchPhase::Began;
            finger.shown = true;
        } else if (finger.lifted) {
            phase = TouchPhase::Ended;
            finger.endShown = true;
        } else if (finger.moved) {
            phase = TouchPhase::Moved;
        }
        finger.moved = false;
        m_touches.push_back({finger.id, finger.position, phase});
    }
}

} // namespace engine
