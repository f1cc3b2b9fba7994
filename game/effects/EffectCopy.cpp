/*
 * Rebuilds an effect from its parts instead of cloning the object: particle systems, sounds and
 * child objects are copied, other components are not. The whole tree is built first and started
 * afterwards, so nothing plays with half its settings.
 */
#include "game/effects/EffectCopy.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/core/audio/AudioRegistrer.hpp"
#include "game/effects/Root.hpp"

namespace {

void CopyParts(const engine::GameObject& source, engine::GameObject& copy) {
    for (const engine::ParticleSystem* particles : source.GetComponents<engine::ParticleSystem>()) {
        auto& copied = copy.AddComponent<engine::ParticleSystem>();
        copied.settings() = particles->settings();
        copied.setSortingLayerName(particles->sortingLayerName());
        copied.setSortingOrder(particles->sortingOrder());
    }
    for (const engine::AudioSource* sound : source.GetComponents<engine::AudioSource>()) {
        auto& copied = copy.AddComponent<engine::AudioSource>();
        copied.setClip(sound->clip());
        copied.setVolume(sound->volume());
        copied.setPitch(sound->pitch());
        copied.setLoop(sound->loop());
        // The registrar is not looked for on the source: each copied sound brings a new one.
        copy.AddComponent<Kelp::Audio::AudioRegistrer>();
    }
    for (const engine::GameObject* child : source.children()) {
        engine::GameObject& part = engine::GameObject::Create(child->name(), &copy.transform());
        // Children keep their pose relative to the parent, so the effect holds its layout wherever
        // the copy is placed.
        part.transform().setLocalPosition(child->transform().localPosition());
        part.transform().setLocalRotation(child->transform().localRotation());
        part.transform().setLocalScale(child->transform().localScale());
        CopyParts(*child, part);
    }
}

void Start(engine::GameObject& copy) {
    for (engine::ParticleSystem* particles : copy.GetComponents<engine::ParticleSystem>()) {
        particles->Play();
    }
    for (engine::AudioSource* sound : copy.GetComponents<engine::AudioSource>()) {
        if (sound->clip()) {
            sound->Play();
        }
    }
    for (engine::GameObject* child : copy.children()) {
        Start(*child);
    }
}

} // namespace

engine::GameObject& EffectCopy::Instantiate(const engine::GameObject& source, engine::Vector3 position) {
    engine::GameObject& copy = engine::GameObject::Create(source.name(), &Root::Transform());
    // Placed before Start, because a burst in the world begins where its emitter stands at that
    // moment.
    copy.transform().setPosition(position);
    copy.transform().setLocalScale(source.transform().localScale());
    CopyParts(source, copy);
    if (engine::ParticleSystem* const main = copy.GetComponent<engine::ParticleSystem>()) {
        // Set on the copy's top system alone, so the source is not changed. A source without a
        // particle system on its top object gives a copy that does not remove itself this way.
        main->settings().stopAction = engine::ParticleStopAction::Destroy;
    }
    Start(copy);
    return copy;
}
