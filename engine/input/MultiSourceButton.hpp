#pragma once
// A button that several sources can hold at once (two on-screen controls, two game controllers).
// It is held while at least one source holds it: it goes down with the first press and up only
// when the last holder lets go. Holding never times out: a source that goes away releases what it
// holds.

#include "engine/input/ButtonState.hpp"

#include <cstdint>
#include <set>

namespace engine {

// Who drives a virtual control: an on-screen control passes its object's `instanceId()`, the
// input script uses `SCRIPT_SOURCE`, a game controller its instance id.
using InputSource = std::uint64_t;

class MultiSourceButton {
public:
    // Pressing twice from the same source counts once.
    void Press(InputSource source);
    // A release from a source that does not hold the button is ignored.
    void Release(InputSource source);
    void Commit() { m_state.Commit(); }

    const ButtonFrame& frame() const { return m_state.frame(); }

private:
    std::set<InputSource> m_holders;
    ButtonState m_state;
};

} // namespace engine
