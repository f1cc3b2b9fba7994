#pragma once
// The map of the generator scene: it builds the generated level of its complexity and seed and writes
// the level's layers into the tile layers of its group, which it rebuilds once. The scene's builder
// calls `Build` while it makes the scene, so the level's bounds and start frame the rest of it; a map
// nobody built builds itself when the scene starts.
// The tiles that carry object templates make the level's objects (start, exit, coins, enemies) as the
// layers are rebuilt; a carried template nobody registered is reported once and its tiles left out.
// Networked ones are then handed to the networking layer: a server spawns them for every client,
// and a pure client drops its own copies, since the server's arrive in their place.
//
// The group holds a tile layer per generator layer, by name: "Background" (bricks behind the rooms),
// "Decor" and "Wires" over them, "Ground" (solid, with a drop shadow) and the layers of the objects,
// which draw nothing. The objects of "Enemies" get an `OptimizationHandler`, so they sleep while far
// from the player.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "game/camera/CameraBounds.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {
class TileLayerGroup;
class TileSet;
} // namespace engine

class GeneratorLayerGroup;

class GeneratedMap final : public engine::Component {
public:
    // Settings: the level to build.
    int m_complexity = 1;
    int m_seed = 0;
    // The camera's bounds to fit to the level once it is built; may be none.
    engine::Ref<CameraBounds> m_cameraBounds;

    // The middle of the level's first start cell, world units; none before the level is built.
    std::optional<engine::Vector2> startPosition() const { return m_startPosition; }
    // The level's cells, world units by centre and size.
    const CameraBounds::Rect& bounds() const { return m_bounds; }

    // Builds the level, once; later calls do nothing.
    void Build();

    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    void HandOverNetworkedObjects();
    void Fill(const GeneratorLayerGroup& layers, const std::shared_ptr<const engine::TileSet>& tiles);

    engine::Ref<engine::TileLayerGroup> m_group;
    bool m_built = false;
    std::optional<engine::Vector2> m_startPosition;
    CameraBounds::Rect m_bounds;
    std::set<std::string, std::less<>> m_reportedTemplates;
};
