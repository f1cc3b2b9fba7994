/*
 * Draws one pitch from `m_pitch` on waking and sets it on the object's audio source, which must
 * sit beside an `AudioRegistrer`.
 */
#include "game/core/AudioRandomPitch.hpp"

#include "game/core/AudioRegistrer.hpp"
#include "game/core/ComponentExtensions.hpp"

#include "engine/audio/AudioSource.hpp"

void AudioRandomPitch::Awake() {
    ComponentExtensions::GetRequiredComponent<Kelp::Audio::AudioRegistrer>(*this);
    if (auto* source = ComponentExtensions::GetRequiredComponent<engine::AudioSource>(*this)) {
        source->setPitch(m_pitch.RandomValue());
    }
}
