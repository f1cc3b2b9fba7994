/*
 * Builds a two-level model: smoke, sound and audio registrar on one object, sparks on its child.
 * Nothing is started here. The returned smoke sits on the upper object, so copying from that
 * object takes the sound and sparks along.
 */
#include "game/effects/BlastEffect.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/core/audio/AudioRegistrer.hpp"
#include "game/effects/BlastParticles.hpp"

engine::ParticleSystem& BlastEffect::Add(engine::GameObject& root) {
    engine::GameObject& blast = engine::GameObject::Create("Blast", &root.transform());
    blast.transform().setLocalPosition({0.0f, 0.2f, 0.0f});
    auto& smoke = blast.AddComponent<engine::ParticleSystem>();
    smoke.settings() = BlastParticles::Smoke();
    smoke.setSortingOrder(BlastParticles::SORTING_ORDER);
    blast.AddComponent<engine::AudioSource>().setClip(engine::AudioSystem::Clip("explosion"));
    blast.AddComponent<Kelp::Audio::AudioRegistrer>();
    engine::GameObject& sparks = engine::GameObject::Create("Sparks", &blast.transform());
    auto& spray = sparks.AddComponent<engine::ParticleSystem>();
    spray.settings() = BlastParticles::Sparks();
    // One step above the smoke, 21 against 20, so the sparks are not hidden behind it.
    spray.setSortingOrder(BlastParticles::SORTING_ORDER + 1);
    return smoke;
}
