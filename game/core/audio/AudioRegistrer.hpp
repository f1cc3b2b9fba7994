#pragma once
// Registers the audio source of its own object with the audio manager, under a category, when the
// scene starts, so the player's volume settings reach it.

#include "game/core/audio/AudioType.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace Kelp::Audio {

class AudioRegistrer : public engine::Component {
public:
    AudioType audioType() const { return m_audioType; }
    void setAudioType(AudioType type) { m_audioType = type; }

    void Awake() override;
    void Start() override;

private:
    AudioType m_audioType = AudioType::Sound;
    engine::Ref<engine::AudioSource> m_audioSource;
};

} // namespace Kelp::Audio
