#pragma once
// Gives the audio source of its object a random pitch when created, so repeated sounds (steps,
// shots) do not all sound alike. It belongs with an audio source and an `AudioRegistrer` on the
// same object, so a source with a random pitch is always under the player's volume settings; a
// missing companion is reported.

#include "game/core/utils/RangeFloat.hpp"

#include "engine/core/Component.hpp"

class AudioRandomPitch : public engine::Component {
public:
    const RangeFloat& pitch() const { return m_pitch; }
    void setPitch(RangeFloat pitch) { m_pitch = pitch; }

    void Awake() override;

private:
    RangeFloat m_pitch{0.9f, 1.1f};
};
