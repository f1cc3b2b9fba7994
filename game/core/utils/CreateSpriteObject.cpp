/*
 * Builds an object with a sprite renderer and derives its scale from the sprite's own size, so the
 * picture fills the requested size whatever its resolution.
 */
#include "game/core/utils/CreateSpriteObject.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

engine::GameObject& CreateSpriteObject(std::string_view name, std::string_view sprite,
                                       engine::Vector2 position, engine::Vector2 size, engine::Color tint,
                                       int sortingOrder, engine::Vector2 pivot) {
    engine::GameObject& object = engine::GameObject::Create(std::string(name));
    object.transform().setPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.setColor(tint);
    renderer.setSortingOrder(sortingOrder);
    // If the sprite fails to load, the caller still gets a placed object, with its scale untouched
    // and no sprite set.
    if (auto loaded = engine::Sprite::Load(sprite, pivot)) {
        const engine::Vector2 natural = loaded->size();
        // A 2 x 1 sprite asked to fill 4 x 3 gets scale (2, 3), so proportions are not kept.
        object.transform().setLocalScale({size.x / natural.x, size.y / natural.y, 1.0f});
        renderer.setSprite(std::move(loaded));
    }
    return object;
}
