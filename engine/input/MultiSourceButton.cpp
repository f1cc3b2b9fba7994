/*
 * Tracks holders in a set, so the state is released only when an erase really empties it.
 */
#include "engine/input/MultiSourceButton.hpp"

namespace engine {

void MultiSourceButton::Press(InputSource source) {
    m_holders.insert(source);
    m_state.Press();
}

void MultiSourceButton::Release(InputSource source) {
    if (m_holders.erase(source) > 0 && m_holders.empty()) {
        m_state.Release();
    }
}

} // namespace engine
