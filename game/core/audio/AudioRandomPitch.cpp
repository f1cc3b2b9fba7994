/*
 * Draws one value from the range in Awake and sets it on the source, so a later setPitch leaves
 * the source as it is.
 */
#include "game/core/audio/AudioRandomPitch.hpp"

#include "game/core/audio/AudioRegistrer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/audio/AudioSource.hpp"

void AudioRandomPitch::Awake() {
    ComponentExtensions::GetRequiredComponent<Kelp::Audio::AudioRegistrer>(*this);
    if (auto* source = ComponentExtensions::GetRequiredComponent<engine::AudioSource>(*this)) {
        source->setPitch(m_pitch.RandomValue());
    }
}
