#pragma once
// The pieces the templates of the level's mechanisms and collectibles are built from: pictures of the
// world art, the sensor body that lets a trigger meet players followed from the network, signal lamps,
// sound sources and the effect models that are copied where something happens.

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/ParticleSettings.hpp"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace engine

class Signal;

class MechanismParts {
public:
    // The world art `name` ("world/<name>"), drawn at 256 pixels a unit, its pivot a fraction of the
    // picture from the bottom-left.
    static std::shared_ptr<const engine::Sprite> Art(std::string_view name, engine::Vector2 pivot = {0.5f, 0.5f});
    static engine::SpriteRenderer& AddPicture(engine::GameObject& object, std::string_view art,
                                              engine::Vector2 pivot, int sortingOrder);
    // A weightless simulated body with a box trigger of `size` at `offset`: the physics reports
    // contacts only where one of the two bodies is simulated, and players on peers that only follow
    // them are kinematic copies.
    static void AddSensorBody(engine::GameObject& root, engine::Vector2 size, engine::Vector2 offset);
    // A lamp under `parent` at `position` (local units), its colours shown by a signal on `parent`'s
    // object, starting in the inactive colour.
    static Signal& AddSignal(engine::Transform& parent, std::string_view art, engine::Vector2 position,
                             engine::Color on, engine::Color off);
    // A sound source with the clip `clip` on the object, at the player's sound volume.
    static void AddSound(engine::GameObject& object, std::string_view clip);
    // A still effect model under `root`: a particle burst and, when given, a sound; copied under the
    // level root where the effect happens (`EffectCopy`).
    static engine::GameObject& AddEffectModel(engine::GameObject& root, std::string_view name,
                                              const engine::ParticleSettings& particles, std::string_view clip);
    // A burst of sparkles in `light` and `dark` shades, for coins and chests.
    static engine::ParticleSettings Sparkles(int count, float speed, engine::Color light, engine::Color dark);
};
