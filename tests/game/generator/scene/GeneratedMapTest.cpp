/*
 * Lets a GeneratedMap build its level in a headless engine and checks the resulting scene. One
 * test builds the same level a second time as plain data and compares the two layer by layer, then
 * looks at the start position and the camera's bounds. The other runs a network host and checks
 * that the level's coins were spawned on it. In both, templates are registered and the map's
 * fields set before the frame in which the level is built.
 */
#include "game/generator/scene/GeneratedMap.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "game/generator/GeneratedLevel.hpp"
#include "game/generator/scene/GeneratorScene.hpp"
#include "game/levels/LevelStage.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The map and the level it is compared with must use the same complexity and seed, or their tile
// counts would not correspond.
constexpr int COMPLEXITY = 3;
constexpr int SEED = 12345;
constexpr const char* COIN = "Coin";

// Counts the tiles a generated layer visits, to set against the tile count of the scene's layer.
int Cells(const GeneratorLayer& layer) {
    int cells = 0;
    layer.ForEachTile([&cells](int, int, engine::TileData) { ++cells; });
    return cells;
}

} // namespace

TEST(GeneratedMap, WritesTheLevelsLayersIntoTileLayersAndLeavesOutTemplatesNobodyRegistered) {
    HeadlessEngine engine;
    engine::InstallPhysics(engine);
    LevelStage::RegisterTemplates();
    engine::Resources::RegisterTemplate(COIN, [](engine::GameObject& coin) { coin.setTag("Coin"); });
    // Capturing has to begin before the frame that builds the level, since the missing templates
    // are reported during it.
    engine::CaptureLogSink::Scope log;

    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.AddComponent<engine::Camera>();
    auto& cameraBounds = camera.AddComponent<CameraBounds>();
    engine::GameObject& object = engine::GameObject::Create("Map");
    auto& group = object.AddComponent<engine::TileLayerGroup>();
    auto& map = object.AddComponent<GeneratedMap>();
    // Set after the component is added but before RunFrame, which is when the map reads them.
    map.m_complexity = COMPLEXITY;
    map.m_seed = SEED;
    map.m_cameraBounds = &cameraBounds;
    engine.RunFrame();

    const std::optional<GeneratorContent> content = GeneratorContent::Load();
    ASSERT_TRUE(content);
    // A second build outside the scene gives the expected content, as the same complexity and seed
    // lead to the same level.
    GeneratedLevel level(*content);
    level.Build(COMPLEXITY, SEED);
    // Of the templates the level's tiles carry, only the start and the coin are registered here.
    std::set<std::string> missing;
    for (const auto& source : level.generator().m_tilemapGroup.layers()) {
        const engine::TileLayer* const layer = group.FindLayer(source->name());
        ASSERT_NE(layer, nullptr) << source->name();
        int leftOut = 0;
        source->ForEachTile([&](int, int, engine::TileData value) {
            const std::string carried = content->m_legend.CarriedTemplate(value.value);
            // A tile whose template is not registered is missing from the scene's layer. With 10
            // tiles in the source, 2 of them such, the layer must have 8.
            if (!carried.empty() && !engine::Resources::HasTemplate(carried)) {
                missing.insert(carried);
                ++leftOut;
            }
        });
        EXPECT_EQ(layer->tileCount(), Cells(*source) - leftOut) << source->name();
    }
    // Makes sure the case really arises: without a missing template the checks on left-out tiles
    // and their messages would pass without testing anything.
    ASSERT_TRUE(missing.contains("Exit"));
    const engine::TileLayer* const ground = group.FindLayer(TilemapGenerator::GROUND_LAYER_NAME);
    EXPECT_TRUE(ground->solid());
    EXPECT_GT(ground->colliderChainCount(), 0);
    EXPECT_GT(group.FindLayer("Coins")->carriedObjects().count(), 0);
    // One line for each template left out, and no other error.
    for (const std::string& name : missing) {
        // The count is per template, not per tile, so a name carried by several tiles is still
        // reported once.
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "no object template '" + name + "' is registered"), 1)
            << name;
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error), static_cast<int>(missing.size()));

    // The level starts where its start tile made a start position, and the camera keeps to the level.
    ASSERT_TRUE(map.startPosition());
    const auto starts = engine::FindObjectsOfType<engine::NetworkStartPosition>();
    ASSERT_EQ(starts.size(), 1u);
    // The start position stands on the marker's cell, a little above its centre so a player's feet
    // are on the floor.
    const engine::Vector3 start = starts[0]->transform().position();
    EXPECT_FLOAT_EQ(start.x, map.startPosition()->x);
    EXPECT_NEAR(start.y, map.startPosition()->y, 0.5f);
    EXPECT_EQ(cameraBounds.m_bounds.width, map.bounds().width);
    // Wider than one chunk, so the bounds span the level and not just the chunk it starts in.
    EXPECT_GT(map.bounds().width, static_cast<float>(content->m_layout.m_chunkWidth));
}

TEST(GeneratedMap, OnAHostTheLevelsNetworkedObjectsAreSpawnedForItsClients) {
    HeadlessEngine engine;
    engine::InstallPhysics(engine);
    LevelStage::RegisterTemplates();
    // Here the coin needs a NetworkIdentity, because the loop at the end reads a network id from
    // each coin.
    engine::Resources::RegisterTemplate(
        COIN, [](engine::GameObject& coin) { coin.AddComponent<engine::NetworkIdentity>(); });
    auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
    manager.m_bindAddress = "127.0.0.1";
    // Port 0 lets the operating system pick a free port, so test runs side by side do not collide.
    manager.m_port = 0;
    // The host must be running before the map exists, so that the level's objects are created
    // while there is a server to spawn them.
    ASSERT_TRUE(manager.StartHost());
    engine.RunFrame();

    engine::GameObject& object = engine::GameObject::Create("Map");
    auto& group = object.AddComponent<engine::TileLayerGroup>();
    auto& map = object.AddComponent<GeneratedMap>();
    map.m_complexity = COMPLEXITY;
    map.m_seed = SEED;
    engine.RunFrame();
    const std::vector<engine::GameObject*> coins = group.FindLayer("Coins")->carriedObjects().objects();
    // Without this an empty layer would let the loop below pass with nothing checked.
    ASSERT_FALSE(coins.empty());
    for (const engine::GameObject* const coin : coins) {
        // An id other than zero shows that the coin was spawned and not merely created.
        EXPECT_NE(coin->GetComponent<engine::NetworkIdentity>()->netId(), 0u);
    }
}
