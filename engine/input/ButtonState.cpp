/*
 * Collects presses and releases between commits, then publishes them as one frame's view.
 */
#include "engine/input/ButtonState.hpp"

namespace engine {

ButtonFrame& ButtonFrame::operator|=(const ButtonFrame& other) {
    held = held || other.held;
    wasHeld = wasHeld || other.wasHeld;
    pressed = pressed || other.pressed;
    released = released || other.released;
    return *this;
}

void ButtonState::Press() {
    if (!m_held) {
        m_held = true;
        m_pressedSinceCommit = true;
    }
}

void ButtonState::Release() {
    if (m_held) {
        m_held = false;
        m_releasedSinceCommit = true;
    }
}

void ButtonState::Commit() {
    // The old m_frame.held is read before the assignment and becomes wasHeld. A tap between
    // commits gives {false, false, true, true}.
    m_frame = {m_held, m_frame.held, m_pressedSinceCommit, m_releasedSinceCommit};
    m_pressedSinceCommit = false;
    m_releasedSinceCommit = false;
}

} // namespace engine
