#include "game/effects/TilemapShadow.hpp"

#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/tilemap/TileLayer.hpp"

void TilemapShadow::Awake() {
    m_tilemap = ComponentExtensions::GetRequiredComponent<engine::TileLayer>(*this);
}

void TilemapShadow::Start() {
    StartRoutine("InitAtEndOfFirstFrame", InitAtEndOfFirstFrame());
}

engine::Routine TilemapShadow::InitAtEndOfFirstFrame() {
    co_await engine::EndOfFrame{};
    Init();
}

void TilemapShadow::Init() {
    const engine::TileLayer* source = m_tilemap.get();
    if (source == nullptr) {
        return;
    }
    engine::GameObject& object = engine::GameObject::Create(gameObject().name() + "_shadow", &transform());
    object.transform().setLocalPosition({m_offset.x, m_offset.y, 0.0f});
    engine::TileLayer& shadow = object.AddComponent<engine::TileLayer>();
    shadow.setSortingLayerName(source->sortingLayerName());
    shadow.setSortingOrder(source->sortingOrder() - 1);
    shadow.setTileSet(source->tileSet());
    shadow.setTint(m_color);
    // A child is drawn with its own parallax, so it keeps the source's to stay under it.
    shadow.setParallaxFactor(source->parallaxFactor());

    // The switch is put back as it was: a loader that has it off for its own copies keeps it off.
    const bool carriedObjects = engine::TileLayer::carriedObjectsEnabled();
    engine::TileLayer::setCarriedObjectsEnabled(false);
    shadow.CopyTilesWithoutBrushes(*source);
    shadow.Rebuild();
    engine::TileLayer::setCarriedObjectsEnabled(carriedObjects);
    m_shadow = shadow;
}
