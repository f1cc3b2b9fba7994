/*
 * Copies the look of the object's sprite into a child sprite. Awake must find the source renderer
 * before Start runs Init, since CreateShadow copies from it.
 */
#include "game/effects/SpriteShadow.hpp"

#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/render/SpriteRenderer.hpp"

void SpriteShadow::Awake() {
    m_spriteRenderer = ComponentExtensions::GetRequiredComponent<engine::SpriteRenderer>(*this);
}

void SpriteShadow::Start() {
    // Init is virtual, so a derived class can replace this step and keep the transform that
    // CreateShadow returns.
    Init();
}

void SpriteShadow::Init() {
    CreateShadow();
}

engine::Transform* SpriteShadow::CreateShadow() {
    const engine::SpriteRenderer* source = m_spriteRenderer.get();
    if (source == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Create(gameObject().name() + "_shadow", &transform());
    object.transform().setLocalPosition({m_offset.x, m_offset.y, 0.0f});
    engine::SpriteRenderer& shadow = object.AddComponent<engine::SpriteRenderer>();
    shadow.setSprite(source->sprite());
    // The picture as it is shown, mirrored or not.
    shadow.setFlipX(source->flipX());
    shadow.setFlipY(source->flipY());
    shadow.setSortingLayerName(source->sortingLayerName());
    // One step lower in the same sorting layer: a sprite at order 8 gets its shadow at 7.
    shadow.setSortingOrder(source->sortingOrder() - 1);
    shadow.setColor(m_color);
    m_shadow = shadow;
    return &object.transform();
}
