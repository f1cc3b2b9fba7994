/*
 * Generation happens in a temporary level object, whose layers are copied by name into the tile
 * layers of the scene. The copy also finds the start cell and the level's bounds, which the camera
 * step at the end uses. Objects carried by tiles exist only after the rebuild, so giving them
 * sleep handlers and handing them to the network have to follow it.
 */
#include "game/generator/scene/GeneratedMap.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/generator/GeneratedLevel.hpp"
#include "game/generator/scene/OptimizationHandler.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/player/PlayerTemplate.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

// Red is lowered most and blue least, which gives the bricks a colder tone.
constexpr engine::Color BRICK_TINT{0.75f, 0.8f, 0.9f, 1.0f};
// Vines, roots, tufts and lamps over the bricks, written by the decoration patterns.
constexpr std::string_view DECOR_LAYER_NAME = "Decor";
// The objects of this layer sleep while they are far from the player.
constexpr std::string_view ENEMIES_LAYER_NAME = "Enemies";

// How a layer of that name is drawn; layers of objects draw nothing, their objects draw themselves.
void Style(engine::TileLayer& layer, std::string_view name) {
    // Lower orders lie further back: bricks at -3 stay behind wires and decor at -2. The ground
    // keeps the order its layer came with.
    if (name == TilemapGenerator::BACKGROUND_LAYER_NAME) {
        layer.setSortingOrder(-3);
        layer.setTint(BRICK_TINT);
    } else if (name == TilemapGenerator::WIRES_LAYER_NAME || name == DECOR_LAYER_NAME) {
        layer.setSortingOrder(-2);
    } else if (name == TilemapGenerator::GROUND_LAYER_NAME) {
        layer.gameObject().setLayer(GROUND_LAYER);
        layer.setSolid(true);
        layer.gameObject().AddComponent<TilemapShadow>();
    } else {
        layer.setVisible(false);
    }
}

} // namespace

void GeneratedMap::Start() {
    Build();
}

void GeneratedMap::Build() {
    // The flag is set before anything is loaded, so a build that fails below is not tried again;
    // the start position then stays unset and the bounds keep their initial value.
    if (std::exchange(m_built, true)) {
        return;
    }
    m_group = ComponentExtensions::GetRequiredComponent<engine::TileLayerGroup>(*this);
    const std::optional<GeneratorContent> content = GeneratorContent::Load();
    if (!content || !m_group) {
        return;
    }
    const auto tiles = engine::TileSet::Load(content->m_tileSet);
    if (!tiles) {
        return;
    }
    GeneratedLevel level(*content);
    level.Build(m_complexity, m_seed);
    engine::Log::Info("Generated level " + std::to_string(m_complexity) + ":" + std::to_string(m_seed) +
                      " (" + (level.module() != nullptr ? level.module()->m_name : std::string("no module")) +
                      ")");
    Fill(level.generator().m_tilemapGroup, tiles);
    // One rebuild after all layers are filled makes the carried objects that the steps below look
    // up.
    m_group->RebuildAll();
    // Enemies and hazards far from the player sleep.
    if (const engine::TileLayer* const enemies = m_group->FindLayer(ENEMIES_LAYER_NAME)) {
        for (engine::GameObject* const object : enemies->carriedObjects().objects()) {
            object->AddComponent<OptimizationHandler>();
        }
    }
    HandOverNetworkedObjects();
    if (m_cameraBounds) {
        m_cameraBounds->m_bounds = m_bounds;
        m_cameraBounds->CalculateBounds();
        // Without a start cell the camera stays where it is. Its depth is kept in either case, and
        // only x and y move.
        if (m_startPosition) {
            engine::Transform& camera = m_cameraBounds->transform();
            camera.setPosition(
                {m_startPosition->x, m_startPosition->y + PlayCamera::LOOK_UP, camera.position().z});
        }
    }
}

// The server test comes first, so a host that is server and client at once spawns its objects and
// does not destroy them. With no networking at all the objects stay as plain local ones.
void GeneratedMap::HandOverNetworkedObjects() {
    if (engine::NetworkServer::active()) {
        engine::NetworkServer::Get().SpawnSceneObjects(gameObject().scene());
        return;
    }
    if (engine::NetworkClient::activeInstance() == nullptr) {
        return;
    }
    // A pure client: the server's copies of these objects arrive by the network and take their place.
    for (engine::TileLayer* const layer : m_group->layers()) {
        for (engine::GameObject* const object : layer->carriedObjects().objects()) {
            const engine::NetworkIdentity* const identity = object->GetComponent<engine::NetworkIdentity>();
            // Only networked objects that have no id yet are the client's own copies. Objects
            // without an identity are local to each peer and stay, and those with an id are left
            // alone.
            if (identity != nullptr && identity->netId() == 0) {
                engine::Destroy(*object);
            }
        }
    }
}

void GeneratedMap::Fill(const GeneratorLayerGroup& layers,
                        const std::shared_ptr<const engine::TileSet>& tiles) {
    for (const auto& source : layers.layers()) {
        engine::TileLayer* layer = m_group->FindLayer(source->name());
        // Only layers created here are styled; one already in the group under that name keeps its
        // own settings.
        if (layer == nullptr) {
            layer = &m_group->AddLayer(source->name(), tiles);
            Style(*layer, source->name());
        }
        source->ForEachTile([&](int x, int y, engine::TileData value) {
            // A brush value is not a tile id, so it is not looked up and counts as carrying
            // nothing.
            const engine::TileDefinition* const tile =
                value.hasBrush() ? nullptr : tiles->FindTile(value.tileId());
            if (tile != nullptr && !tile->carriedTemplate.empty()) {
                if (!engine::Resources::HasTemplate(tile->carriedTemplate)) {
                    // The insertion succeeds only the first time a name is seen, so a template
                    // missing from fifty tiles is logged once.
                    if (m_reportedTemplates.insert(tile->carriedTemplate).second) {
                        engine::Log::Error("Generated level: no object template '" + tile->carriedTemplate +
                                               "' is registered; its tiles are left out",
                                           *this);
                    }
                    // This leaves only the current cell unset; the walk goes on with the next one.
                    return;
                }
                // The first start cell met wins, so the order of the layers and of the walk
                // decides between several. It uses the target layer, which knows where its cells
                // lie in the world.
                if (tile->carriedTemplate == LevelStage::PLAYER_START_TEMPLATE && !m_startPosition) {
                    m_startPosition = layer->CellCenterWorld(x, y);
                }
            }
            layer->SetTile(x, y, value);
        });
    }
    if (const GeneratorLayer* const ground = layers.FindLayer(TilemapGenerator::GROUND_LAYER_NAME)) {
        const IntVec2 low = ground->lowest();
        const IntVec2 size{ground->width(), ground->height()};
        // The rectangle is stored by centre: a ground starting at (-2, -2) with 24 by 14 cells
        // gets centre (10, 5) and size 24 by 14. A level without a ground layer leaves the bounds
        // untouched.
        m_bounds = {static_cast<float>(low.x) + static_cast<float>(size.x) * 0.5f,
                    static_cast<float>(low.y) + static_cast<float>(size.y) * 0.5f, static_cast<float>(size.x),
                    static_cast<float>(size.y)};
    }
}

void GeneratedMap::Describe(nlohmann::json& out) const {
    out["complexity"] = m_complexity;
    out["seed"] = m_seed;
}
