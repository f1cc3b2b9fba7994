#pragma once
// Shows a hit on the player, on every peer: the character flashes in the hit colour for a moment and
// the hit sound plays whenever its health reports applied damage.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Subscription.hpp"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class SkeletonRenderer;
} // namespace engine

class PlayerHitFlash final : public engine::Component {
public:
    // Settings: the tint of the flash, how long it lasts (seconds of game time), the sound and its
    // source.
    engine::Color m_flashColor{1.0f, 0.35f, 0.35f, 1.0f};
    float m_flashTime = 0.15f;
    std::shared_ptr<const engine::AudioClip> m_hitSound;
    engine::Ref<engine::AudioSource> m_soundSource;

    bool IsFlashing() const { return m_flashing; }

    // Listener of the health's applied damage.
    void OnDamageApplied();

    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Flash();

    engine::Ref<engine::SkeletonRenderer> m_skeleton;
    engine::Subscription m_damageApplied;
    bool m_flashing = false;
};
