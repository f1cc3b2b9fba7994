/*
 * Builds the death effect as an object template and plays it where a death happens. BuildTemplate
 * creates the child objects and stores references to them in the component; PlayBlood then moves
 * those same children to each new position and plays them again, so a death creates no objects.
 * Awake publishes the component as the singleton's Instance.
 */
#include "game/effects/SceneEffects.hpp"

#include "game/core/audio/AudioRegistrer.hpp"
#include "game/core/data/Context.hpp"
#include "game/effects/DeathParticles.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <string>

void SceneEffects::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), &SceneEffects::BuildTemplate);
}

void SceneEffects::BuildTemplate(engine::GameObject& root) {
    SceneEffects& effects = root.AddComponent<SceneEffects>();
    // Each particle system gets a child object of its own, so Play can move it without moving the
    // root or the other system.
    const auto addParticles = [&root](const char* name, const engine::ParticleSettings& settings) {
        auto& particles =
            engine::GameObject::Create(name, &root.transform()).AddComponent<engine::ParticleSystem>();
        particles.settings() = settings;
        particles.setSortingOrder(DeathParticles::SORTING_ORDER);
        return &particles;
    };
    effects.m_noBloodParticle = addParticles("NoBlood", DeathParticles::NoBlood());
    effects.m_bloodParticle = addParticles("Blood", DeathParticles::Blood());

    engine::GameObject& sound = engine::GameObject::Create("DeathSound", &root.transform());
    auto& source = sound.AddComponent<engine::AudioSource>();
    source.setClip(engine::AudioSystem::Clip(DEATH_CLIP));
    sound.AddComponent<Kelp::Audio::AudioRegistrer>();
    effects.m_bloodSource = source;
}

void SceneEffects::Awake() {
    Instance = this;
}

void SceneEffects::PlayBlood(engine::Vector3 position) {
    if (engine::AudioSource* source = m_bloodSource.get()) {
        source->transform().setPosition(position);
        // The pitch is drawn anew for each death, so repeated sounds are not identical.
        source->setPitch(m_pitch.RandomValue());
        source->Play();
    }
    // The setting is read at each death, so a change applies from the next one on.
    if (Context::Data().Settings().m_blood) {
        Play(m_bloodParticle.get(), position);
    }
    Play(m_noBloodParticle.get(), position);
}

void SceneEffects::Play(engine::ParticleSystem* particles, engine::Vector3 position) {
    // A missing system is skipped here, so the remaining parts of the effect still play.
    if (particles != nullptr) {
        particles->transform().setPosition(position);
        particles->Play();
    }
}
