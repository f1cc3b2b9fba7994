#pragma once
// The death effect of the scene: a sound with a random pitch, a puff that always plays, and a burst of
// blood on top of it when the player's blood setting is on.
//
// One per scene (a scene singleton), made from the object template "SceneEffects": the object carries
// this component and, as children, the two particle systems and the sound source. The particles live
// in the world, so deaths in quick succession leave each puff where it happened.

#include "game/core/singletons/SceneSingleton.hpp"
#include "game/core/utils/RangeFloat.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"

#include <string_view>

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
} // namespace engine

class SceneEffects : public SceneSingleton<SceneEffects> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "SceneEffects";
    // The sound the death plays.
    static constexpr std::string_view DEATH_CLIP = "death";

    // Registers the object template "SceneEffects" with the engine's resources.
    static void RegisterTemplate();

    // Settings, filled by the template.
    engine::Ref<engine::ParticleSystem> m_bloodParticle;
    engine::Ref<engine::ParticleSystem> m_noBloodParticle;
    engine::Ref<engine::AudioSource> m_bloodSource;
    // The pitch range of the sound.
    RangeFloat m_pitch{0.9f, 1.1f};

    // Plays the death effect at `position`, world units.
    void PlayBlood(engine::Vector3 position);

    void Awake() override;

private:
    static void BuildTemplate(engine::GameObject& root);
    static void Play(engine::ParticleSystem* particles, engine::Vector3 position);
};
