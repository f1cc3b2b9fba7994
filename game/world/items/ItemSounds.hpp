#pragma once
// The sounds of an item, on every peer, from the item's own sound source: one when it is picked up
// and, for a throwable item, one when it is thrown. A clip left unset is skipped.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class ItemSounds final : public engine::Component {
public:
    // Settings.
    std::shared_ptr<const engine::AudioClip> m_takeSound;
    std::shared_ptr<const engine::AudioClip> m_throwSound;

    void Awake() override;

private:
    void Play(const std::shared_ptr<const engine::AudioClip>& clip) const;

    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Subscription m_taken;
    engine::Subscription m_thrown;
};
