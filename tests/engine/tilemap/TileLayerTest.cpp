/*
 * Checks one tile layer from cell writes to what it draws, spawns, logs and reports. Most tests
 * follow the same path: write cells with SetTile, call Rebuild or let a requested one run at the
 * end of a frame, then inspect the draw list, the carried objects or the captured log. The tile
 * set is prepared by the fixture with a coin-carrying tile, an imageless marker tile and a simple
 * brush. A file-wide counter, raised by the coin template, shows how often objects were really
 * made.
 */
#include "TilemapTest.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/DrawList.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace tilemap_test {
namespace {

constexpr const char* COIN = "TileLayerTest Coin";
constexpr std::uint16_t COIN_TILE = 6;
constexpr std::uint16_t MARKER_TILE = 20; // carries a coin and has no image
constexpr int PLAIN_BRUSH = 2;            // always chooses tile 3

// The template callback raises this, so it also counts objects that have since been destroyed; the
// fixture resets it for each test.
int g_coinsMade = 0;

// Restores the global switch for carried objects whatever a test does with it.
class CarriedObjectsSwitch {
public:
    // As a fixture member it is destroyed even when a failed ASSERT leaves the test early, so the
    // static switch cannot stay off for later tests.
    ~CarriedObjectsSwitch() { engine::TileLayer::setCarriedObjectsEnabled(true); }
};

class TileLayerTest : public TilemapTest {
protected:
    TileLayerTest() {
        engine::Resources::RegisterTemplate(COIN, [](engine::GameObject&) { ++g_coinsMade; });
        g_coinsMade = 0;
        // Working on a copy keeps the tile's image and solidity; adding it under the same id then
        // puts the coin version in place.
        engine::TileDefinition coin = *m_tiles->FindTile(COIN_TILE);
        coin.carriedTemplate = COIN;
        m_tiles->AddTile(COIN_TILE, coin);
        m_tiles->AddTile(MARKER_TILE, {nullptr, false, COIN});
        engine::TileBrush plain(PLAIN_BRUSH, "Plain");
        plain.AddRule(3, "???", "?x?", "???");
        m_tiles->AddBrush(std::move(plain));
    }

    // Everything the layer draws when the camera sees `visible`.
    static engine::DrawList Drawn(const engine::TileLayer& layer,
                                  engine::Bounds2D visible = {{-1000, -1000}, {1000, 1000}}) {
        engine::DrawList list;
        layer.Draw(list, visible);
        return list;
    }
    // Gathers the vertices of all batches in drawing order, four per drawn tile, so the size
    // divided by four gives the number of quads.
    static std::vector<engine::Vertex> Corners(const engine::DrawList& list) {
        std::vector<engine::Vertex> corners;
        list.ForEachBatch({}, [&](const engine::DrawBatch& batch) {
            corners.insert(corners.end(), batch.vertices.begin(), batch.vertices.end());
        });
        return corners;
    }
    static int Batches(const engine::DrawList& list) {
        int batches = 0;
        list.ForEachBatch({}, [&](const engine::DrawBatch&) { ++batches; });
        return batches;
    }

    std::shared_ptr<engine::TileSet> m_tiles = SquareTiles();
    CarriedObjectsSwitch m_switch;
};

TEST_F(TileLayerTest, CarriedObjectsAreMadeOnRebuildAndDestroyedOnTheNextOrOnClear) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.transform().setPosition({10, 5, 0});
    // The coin's cell lies in chunk (-1, 0) and the marker's in chunk (0, -1), with 16 cells to a
    // chunk side.
    layer.SetTile(-2, 3, TileData::Tile(COIN_TILE));
    layer.SetTile(4, -1, TileData::Tile(MARKER_TILE));
    layer.SetTile(0, 0, TileData::Tile(1));
    layer.Rebuild();
    auto first = layer.carriedObjects().objects();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(g_coinsMade, 2);
    // Chunk order: the marker's chunk row lies below the coin's.
    EXPECT_EQ(first[0]->transform().position(), (engine::Vector3{14.5f, 4.5f, 0}));
    // Objects stand at the cell's centre: (-2, 3) gives (-1.5, 3.5), and the layer's position (10,
    // 5) moves that to (8.5, 8.5).
    EXPECT_EQ(first[1]->transform().position(), (engine::Vector3{8.5f, 8.5f, 0}));
    EXPECT_EQ(first[1]->transform().parent(), &layer.transform());

    // Ref turns false once its object is destroyed, which a raw pointer could not show.
    const engine::Ref<engine::GameObject> old = first[0];
    layer.Rebuild();
    EXPECT_EQ(g_coinsMade, 4);
    // The old pair leaves the layer's list at once, although its objects live until the frame
    // ends, so the count is 2 while four have been made.
    EXPECT_EQ(layer.carriedObjects().count(), 2);
    Frame();
    EXPECT_FALSE(old); // destroyed at the end of the frame

    const engine::Ref<engine::GameObject> second = layer.carriedObjects().objects()[0];
    layer.Clear();
    EXPECT_EQ(layer.carriedObjects().count(), 0);
    Frame();
    EXPECT_FALSE(second);
}

TEST_F(TileLayerTest, GlobalSwitchSuppressesCarriedObjects) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.SetTile(0, 0, TileData::Tile(COIN_TILE));
    engine::TileLayer::setCarriedObjectsEnabled(false);
    layer.Rebuild();
    EXPECT_EQ(layer.carriedObjects().count(), 0);
    EXPECT_EQ(g_coinsMade, 0);
    EXPECT_EQ(Corners(Drawn(layer)).size(), 4u); // the tile itself still draws
    engine::TileLayer::setCarriedObjectsEnabled(true);
    // Turning the switch back on makes nothing by itself; it takes effect at the next rebuild.
    layer.Rebuild();
    EXPECT_EQ(g_coinsMade, 1);
}

TEST_F(TileLayerTest, TemplateNobodyRegisteredIsReportedOncePerRebuild) {
    engine::CaptureLogSink::Scope log;
    m_tiles->AddTile(21, {nullptr, false, "TileLayerTest Nobody"});
    engine::TileLayer& layer = Layer(m_tiles);
    layer.SetTile(0, 0, TileData::Tile(21));
    layer.SetTile(1, 0, TileData::Tile(21));
    layer.Rebuild();
    // Both cells are summed up in a single message, so a large map cannot flood the log.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "2 tiles carry object templates nobody registered"), 1);
    EXPECT_EQ(layer.carriedObjects().count(), 0);
}

TEST_F(TileLayerTest, UnknownTileAndBrushIdsDrawNothingAndLogOncePerRebuild) {
    engine::CaptureLogSink::Scope log;
    engine::TileLayer& layer = Layer(m_tiles);
    layer.SetTile(0, 0, TileData::Tile(99));
    // These cells lie in chunk 2 along x, apart from the one at (0, 0), yet the message must count
    // all three together.
    layer.SetTile(40, 0, TileData::Brush(9));
    // The upper half holds brush 9 and the lower half tile 1. The unknown brush decides, so the
    // known tile must not be drawn.
    layer.SetTile(41, 0, TileData{0x00090001u}); // a known tile id under an unknown brush
    layer.SetTile(-1, -1, TileData::Tile(1));
    layer.Rebuild();
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "3 cells name a tile or brush that tile set 'squares' lacks"));
    // 0x63 is 99, the unknown tile id written above.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the first at (0, 0) holding 0x00000063"));
    EXPECT_EQ(Corners(Drawn(layer)).size(), 4u); // only the known tile
    layer.Rebuild();
    // The report is made afresh by each rebuild, so the second one adds another error.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);

    engine::TileLayer& bare = Layer(nullptr, "Bare");
    bare.SetTile(0, 0, TileData::Tile(1));
    bare.Rebuild();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "Tile layer 'Bare' has no tile set: its 1 cells draw nothing"));
    EXPECT_TRUE(Drawn(bare).empty());
}

TEST_F(TileLayerTest, DeferredRebuildRunsOnceAtTheEndOfTheFrame) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.SetTile(0, 0, TileData::Tile(COIN_TILE));
    layer.RequestRebuild();
    // Two requests before the frame ends must merge into one rebuild; the single coin counted
    // below proves it.
    layer.RequestRebuild();
    EXPECT_TRUE(layer.rebuildPending());
    // Cells written since the last rebuild are not drawn yet, and this layer has never been
    // rebuilt.
    EXPECT_TRUE(Drawn(layer).empty());
    Frame();
    EXPECT_FALSE(layer.rebuildPending());
    EXPECT_EQ(g_coinsMade, 1);
    EXPECT_EQ(Corners(Drawn(layer)).size(), 4u);
}

TEST_F(TileLayerTest, DeferredRebuildOfAnInactiveLayerWaitsUntilItIsActive) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.gameObject().SetActive(false);
    layer.SetTile(0, 0, TileData::Tile(COIN_TILE));
    layer.RequestRebuild();
    Frame();
    // The request is kept rather than dropped, so the layer catches up after activation without
    // being asked again.
    EXPECT_TRUE(layer.rebuildPending());
    layer.gameObject().SetActive(true);
    Frame();
    EXPECT_FALSE(layer.rebuildPending());
    EXPECT_EQ(g_coinsMade, 1);
}

TEST_F(TileLayerTest, DrawsAWideLayerAsOneBatchAndLeavesOutChunksOutOfView) {
    engine::TileLayer& layer = Layer(m_tiles);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The remainder keeps the ids within 0 to 15, so the batch has to hold many different
            // tiles of one image.
            layer.SetTile(x, y, TileData::Tile(static_cast<std::uint16_t>((x + y) % 16)));
        }
    }
    layer.Rebuild();
    const engine::DrawList all = Drawn(layer);
    // The 40 by 24 cells span 3 by 2 chunks, yet they must merge into one batch.
    EXPECT_EQ(Batches(all), 1);
    EXPECT_EQ(Corners(all).size(), 40u * 24u * 4u);
    // A view inside the bottom-left chunk.
    EXPECT_EQ(Corners(Drawn(layer, {{1, 1}, {5, 5}})).size(), 16u * 16u * 4u);
}

TEST_F(TileLayerTest, QuadCornersFollowTheLayerTransformTintAndTileFlags) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.transform().setPosition({2, 3, 0});
    layer.setTint({1, 0, 0, 0.5f});
    // With the layer at (2, 3), cell (-1, 0) covers x from 1 to 2 and y from 3 to 4. Corner 0 is
    // its top-left and corner 2 its bottom-right.
    layer.SetTile(-1, 0, TileData::Tile(5, TileData::ROTATED_90));
    layer.Rebuild();
    const auto corners = Corners(Drawn(layer));
    ASSERT_EQ(corners.size(), 4u);
    // Tile 5 covers u and v 0.25 to 0.5. Turned a quarter clockwise, the image's bottom-left corner
    // shows at the cell's top-left.
    EXPECT_EQ(corners[0].x, 1.0f);
    EXPECT_EQ(corners[0].y, 4.0f);
    EXPECT_EQ(corners[0].u, 0.25f);
    // The v coordinate grows downwards in the image, so 0.5 is the tile's lower edge.
    EXPECT_EQ(corners[0].v, 0.5f);
    EXPECT_EQ(corners[2].x, 2.0f);
    EXPECT_EQ(corners[2].y, 3.0f);
    EXPECT_EQ(corners[2].u, 0.5f);
    EXPECT_EQ(corners[2].v, 0.25f);
    // Half opacity is 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(corners[0].color, (engine::Color32{255, 0, 0, 128}));

    // Both flips together equal a half turn, so each image corner moves to the opposite one.
    layer.SetTile(-1, 0, TileData::Tile(5, TileData::FLIPPED_HORIZONTALLY | TileData::FLIPPED_VERTICALLY));
    layer.Rebuild();
    const auto flipped = Corners(Drawn(layer));
    EXPECT_EQ(flipped[0].u, 0.5f); // the image's bottom-right corner at the cell's top-left
    EXPECT_EQ(flipped[0].v, 0.5f);
}

TEST_F(TileLayerTest, HiddenLayerDrawsNothingAndParallaxShiftsWithTheCamera) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.SetTile(0, 0, TileData::Tile(1));
    layer.Rebuild();
    layer.setVisible(false);
    EXPECT_TRUE(layer.worldBounds().empty());
    EXPECT_TRUE(Drawn(layer).empty());

    layer.setVisible(true);
    layer.setParallaxFactor({0.5f, 0.0f});
    // A camera centred on (10, 4): the layer follows it by half in x and fully in y.
    const auto corners = Corners(Drawn(layer, {{0, -1}, {20, 9}}));
    ASSERT_EQ(corners.size(), 4u);
    // Corner 3 is the cell's bottom-left, at the origin before the shift. The shift is the camera
    // centre times one minus the factor: 10 * 0.5 = 5 in x and 4 * 1 = 4 in y.
    EXPECT_EQ(corners[3].x, 5.0f);
    EXPECT_EQ(corners[3].y, 4.0f);
}

TEST_F(TileLayerTest, CellsOfLocalAndWorldPointsFloorWithATolerance) {
    // The last case covers input that has no cell: NaN becomes 0, and a huge value stops one past
    // the allowed range, where the grid refuses writes.
    const std::pair<engine::Vector2, engine::TileCoord> cases[] = {
        {{0.5f, 0.5f}, {0, 0}},
        {{-0.1f, -0.1f}, {-1, -1}},
        {{-1.0f, -3.5f}, {-1, -4}},
        {{0.999999f, 1.999999f}, {1, 2}}, // just short of the border counts as on it
        {{-0.000001f, 0.0f}, {0, 0}},
        {{std::numeric_limits<float>::quiet_NaN(), 1e20f}, {0, engine::TileGrid::MAX_COORDINATE + 1}},
    };
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(engine::TileLayer::CellAtLocal(point), cell) << point.x << ", " << point.y;
    }
    engine::TileLayer& layer = Layer(m_tiles);
    layer.transform().setPosition({10, 0, 0});
    // Removing the layer's position gives -0.5, which floors to -1; truncation would give cell 0.
    EXPECT_EQ(layer.CellAtWorld({9.5f, 0.5f}), (engine::TileCoord{-1, 0}));
    EXPECT_EQ(layer.CellCenterWorld(-1, 0), (engine::Vector2{9.5f, 0.5f}));
}

TEST_F(TileLayerTest, ShadowCopyShowsTheChosenTilesWithoutBrushesOrCarriedObjects) {
    engine::TileLayer& source = Layer(m_tiles, "Ground");
    // The flip bit is combined with the brush value to check that it survives when the brush is
    // replaced by its chosen tile.
    source.SetTile(0, 0, TileData{TileData::Brush(PLAIN_BRUSH).value | TileData::FLIPPED_VERTICALLY});
    source.SetTile(1, 0, TileData::Tile(COIN_TILE));
    source.SetTile(2, 0, TileData::Brush(9)); // a brush the set lacks chose nothing
    // The brushes choose their tiles here, so the source has to be rebuilt before it is copied.
    source.Rebuild();
    ASSERT_EQ(g_coinsMade, 1);

    auto& shadow =
        engine::GameObject::Create("Ground_shadow", &source.transform()).AddComponent<engine::TileLayer>();
    shadow.setTileSet(source.tileSet());
    // The copied coin tile still carries its template. With the switch off while the shadow
    // rebuilds, no second coin appears and the count stays at 1.
    engine::TileLayer::setCarriedObjectsEnabled(false);
    shadow.CopyTilesWithoutBrushes(source);
    shadow.Rebuild();
    engine::TileLayer::setCarriedObjectsEnabled(true);
    EXPECT_EQ(shadow.GetTile(0, 0), TileData::Tile(3, TileData::FLIPPED_VERTICALLY));
    EXPECT_EQ(shadow.GetTile(1, 0), TileData::Tile(COIN_TILE));
    // A cell whose brush chose nothing is copied as empty, which leaves two tiles in the shadow.
    EXPECT_TRUE(shadow.GetTile(2, 0).isEmpty());
    EXPECT_EQ(shadow.tileCount(), 2);
    EXPECT_EQ(g_coinsMade, 1);
}

TEST_F(TileLayerTest, WritesFarFromTheOriginAreRefusedWithOneError) {
    engine::CaptureLogSink::Scope log;
    engine::TileLayer& layer = Layer(m_tiles);
    layer.SetTile(std::numeric_limits<int>::max(), 0, TileData::Tile(1));
    layer.SetTile(std::numeric_limits<int>::min(), 0, TileData::Tile(1));
    // Two refused writes, one at each end of the int range, must share one message.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "such writes are ignored"), 1);
    EXPECT_EQ(layer.tileCount(), 0);
    EXPECT_TRUE(layer.extent().empty());
}

TEST_F(TileLayerTest, DescribesSizeExtentTilesAndColliderChains) {
    engine::TileLayer& layer = Layer(m_tiles);
    layer.setSolid(true);
    layer.SetTile(-3, 2, TileData::Tile(1));
    layer.SetTile(4, 2, TileData::Tile(1));
    // The empty write adds no tile but stretches the extent up to y = 5, so the size is 4 - (-3) +
    // 1 = 8 by 5 - 2 + 1 = 4.
    layer.SetTile(4, 5, TileData::Empty());
    layer.Rebuild();
    nlohmann::json out;
    layer.Describe(out);
    EXPECT_EQ(out["size"], nlohmann::json({8, 4}));
    EXPECT_EQ(out["extent"], nlohmann::json({{"minX", -3}, {"minY", 2}, {"maxX", 4}, {"maxY", 5}}));
    EXPECT_EQ(out["tileCount"], 2);
    // The two tiles do not touch, so each gets a loop of its own.
    EXPECT_EQ(out["colliderChains"], 2);
    EXPECT_EQ(out["tileSet"], "squares");
    EXPECT_EQ(out["sortingLayer"], "Default");
    layer.Trim();
    // Trimming drops the rows that hold no tile and leaves y = 2 alone.
    EXPECT_EQ(layer.height(), 1);
}

} // namespace
} // namespace tilemap_test
