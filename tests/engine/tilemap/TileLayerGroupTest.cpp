/*
 * Checks that a group finds the tile layers among its children, in child order and by name, and
 * passes rebuild calls on to them.
 */
#include "TilemapTest.hpp"

#include "engine/tilemap/TileLayerGroup.hpp"

#include <nlohmann/json.hpp>

namespace tilemap_test {
namespace {

using TileLayerGroupTest = TilemapTest;

TEST_F(TileLayerGroupTest, FindsItsLayersByNameInChildOrder) {
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    const auto tiles = SquareTiles();
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    // A child without a layer component sits between the two layers and must be skipped, while the
    // inactive one must still be listed.
    engine::GameObject::Create("Not a layer", &group.transform());
    engine::TileLayer& wires = group.AddLayer("Wires", tiles);
    wires.gameObject().SetActive(false);

    EXPECT_EQ(group.layers(), (std::vector<engine::TileLayer*>{&ground, &wires}));
    EXPECT_EQ(group.FindLayer("Wires"), &wires);
    EXPECT_EQ(group.FindLayer("Background"), nullptr);
    EXPECT_EQ(ground.tileSet(), tiles);

    ground.SetTile(0, 0, TileData::Tile(1));
    wires.SetTile(0, 0, TileData::Tile(2));
    group.RequestRebuildAll();
    EXPECT_TRUE(ground.rebuildPending());
    // RequestRebuildAll merely marks the layers; this call does the work at once, on the inactive
    // layer too, and clears the marks.
    group.RebuildAll();
    EXPECT_FALSE(ground.rebuildPending());
    EXPECT_FALSE(wires.rebuildPending());
    EXPECT_FALSE(ground.worldBounds().empty());

    nlohmann::json out;
    group.Describe(out);
    EXPECT_EQ(out["layers"], nlohmann::json({"Ground", "Wires"}));
}

} // namespace
} // namespace tilemap_test
