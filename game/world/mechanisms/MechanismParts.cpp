/*
 * Helpers that attach ready-configured components and child objects to an object a template is
 * building. They keep no state between calls, so everything they make lives on the object or
 * parent passed in. Pictures go through `Art` and share its scale, while the lamp loads its own
 * sprite at another. Effect models combine particle settings, such as those from `Sparkles`, with
 * an optional sound attached by `AddSound`.
 */
#include "game/world/mechanisms/MechanismParts.hpp"

#include "game/core/audio/AudioRegistrer.hpp"
#include "game/effects/ParticleBursts.hpp"
#include "game/enemies/effects/Signal.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <string>

namespace {

constexpr float PARTS_ART_PPU = 256.0f;
// Effects draw over the level and the characters.
constexpr int PARTS_EFFECT_SORTING_ORDER = 20;

} // namespace

std::shared_ptr<const engine::Sprite> MechanismParts::Art(std::string_view name, engine::Vector2 pivot) {
    return engine::Sprite::Load("world/" + std::string(name), pivot, PARTS_ART_PPU);
}

engine::SpriteRenderer& MechanismParts::AddPicture(engine::GameObject& object, std::string_view art,
                                                   engine::Vector2 pivot, int sortingOrder) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.setSprite(Art(art, pivot));
    picture.setSortingOrder(sortingOrder);
    return picture;
}

// Gravity and rotation are switched off so the body neither falls nor turns away from where it was
// placed; the box is a trigger, so it reports overlaps without pushing anything.
void MechanismParts::AddSensorBody(engine::GameObject& root, engine::Vector2 size, engine::Vector2 offset) {
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    body.setFreezeRotation(true);
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    trigger.setIsTrigger(true);
    trigger.setSize(size);
    trigger.setOffset(offset);
}

// The picture sits on a new child object while the `Signal` goes on the parent's own object, so
// the signal is found on the mechanism and not on the lamp.
Signal& MechanismParts::AddSignal(engine::Transform& parent, std::string_view art, engine::Vector2 position,
                                  engine::Color on, engine::Color off) {
    engine::GameObject& lamp = engine::GameObject::Create("Lamp", &parent);
    lamp.transform().setLocalPosition({position.x, position.y, 0.0f});
    lamp.transform().setLocalScale({0.25f, 0.25f, 1.0f});
    auto& signal = parent.gameObject().AddComponent<Signal>();
    auto& picture = lamp.AddComponent<engine::SpriteRenderer>();
    // Loaded at 64 pixels a unit instead of through `Art`: with the 0.25 scale above, a 64-pixel
    // picture shows a quarter of a unit wide.
    picture.setSprite(engine::Sprite::Load("world/" + std::string(art), {0.5f, 0.5f}, 64.0f));
    // One below the effects, so a burst at the same place draws over the lamp.
    picture.setSortingOrder(PARTS_EFFECT_SORTING_ORDER - 1);
    signal.m_spriteRenderer = picture;
    signal.m_activate = on;
    signal.m_deactivate = off;
    // Comes last because the renderer and both colours have to be set before the signal can show
    // its inactive colour.
    signal.Deactivate();
    return signal;
}

void MechanismParts::AddSound(engine::GameObject& object, std::string_view clip) {
    object.AddComponent<engine::AudioSource>().setClip(engine::AudioSystem::Clip(clip));
    object.AddComponent<Kelp::Audio::AudioRegistrer>();
}

engine::GameObject& MechanismParts::AddEffectModel(engine::GameObject& root, std::string_view name,
                                                   const engine::ParticleSettings& particles,
                                                   std::string_view clip) {
    engine::GameObject& model = engine::GameObject::Create(std::string(name), &root.transform());
    auto& system = model.AddComponent<engine::ParticleSystem>();
    system.settings() = particles;
    system.setSortingOrder(PARTS_EFFECT_SORTING_ORDER);
    // An empty clip name leaves the model silent, with no audio components.
    if (!clip.empty()) {
        AddSound(model, clip);
    }
    return model;
}

engine::ParticleSettings MechanismParts::Sparkles(int count, float speed, engine::Color light, engine::Color dark) {
    // Speeds spread from 40% of `speed` up to all of it: 7 gives 2.8 to 7.
    engine::ParticleSettings settings =
        ParticleBursts::WorldBurst(count, {0.35f, 0.7f}, {speed * 0.4f, speed}, {0.08f, 0.22f}, {light, dark});
    settings.shape = {engine::ParticleShape::Type::Circle, 0.2f};
    settings.drag = 3.0f;
    settings.gravityModifier = 0.6f;
    settings.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    // The first list, the colour keys, is left empty; the second holds alpha, full until 70% of a
    // particle's life and then fading to nothing at its end.
    settings.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}}};
    settings.blend = engine::BlendMode::Additive;
    return settings;
}
