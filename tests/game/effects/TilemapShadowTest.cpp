/*
 * Checks the drop shadow of a tile layer: a second, tinted layer made as a child, holding the
 * tiles the first layer shows. The fixture paints a small layer with a brush, a flipped tile and a
 * tile that carries a coin, and rebuilds it before any shadow exists. The tests then add
 * TilemapShadow and run a frame, after which shadow() gives the copy. They check its content, the
 * moment it is taken, and that the engine-wide switch for carried objects ends up as it was.
 */
#include "EffectsFixture.hpp"

#include "game/effects/TilemapShadow.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <string>

namespace {

using engine::TileData;

constexpr const char* COIN = "TilemapShadowTest Coin";
constexpr std::uint16_t COIN_MARKER = 20; // carries a coin and has no image
constexpr int PLATFORM = 1;

// Paints one more cell of its layer in the first frame's late update, as a generator filling a level
// while its scene starts would.
class LateFiller : public engine::Component {
public:
    // Runs once; the flag keeps later frames from painting and rebuilding again.
    void LateUpdate() override {
        if (!m_done) {
            m_done = true;
            auto* layer = GetComponent<engine::TileLayer>();
            layer->SetTile(9, 4, TileData::Tile(3));
            layer->Rebuild();
        }
    }

private:
    bool m_done = false;
};

// The layer is complete and its coin made before a test starts, so the tests see only what adding
// a shadow changes.
class TilemapShadowTest : public EffectsFixture {
protected:
    TilemapShadowTest() {
        engine::Resources::RegisterTemplate(COIN, [](engine::GameObject& coin) { coin.setTag("Coin"); });
        // A platform brush: left end 0, middle 1, right end 2, a lone cell 3.
        auto tiles = std::make_shared<engine::TileSet>("test tiles");
        for (std::uint16_t id = 0; id < 4; ++id) {
            tiles->AddTile(id, {Square(), true, {}});
        }
        tiles->AddTile(COIN_MARKER, {nullptr, false, COIN});
        engine::TileBrush platform(PLATFORM, "Platform");
        // The middle string is the cell's own row: x is the cell, # a neighbour with the same
        // brush, a dot a neighbour without it, and ? either. The rows above and below are all ?,
        // so only the left and right neighbours decide the tile.
        platform.AddRule(0, "???", ".x#", "???");
        platform.AddRule(1, "???", "#x#", "???");
        platform.AddRule(2, "???", "#x.", "???");
        platform.AddRule(3, "???", ".x.", "???");
        tiles->AddBrush(std::move(platform));

        engine::GameObject& object = engine::GameObject::Create("Ground");
        object.transform().setPosition({1.0f, 2.0f, 0.0f});
        m_layer = &object.AddComponent<engine::TileLayer>();
        m_layer->setTileSet(std::move(tiles));
        m_layer->setSortingLayerName("Foreground");
        m_layer->setSortingOrder(3);
        // Four cells in a row come out as tiles 0, 1, 1, 2: the left end, two middles and the
        // right end.
        for (int x = 2; x <= 5; ++x) {
            m_layer->SetTile(x, 1, TileData::Brush(PLATFORM));
        }
        // No neighbour on either side, so the brush picks tile 3.
        m_layer->SetTile(-1, 3, TileData::Brush(PLATFORM));
        // Set without a brush, to show that flags are carried over to the shadow.
        m_layer->SetTile(0, 0, TileData::Tile(1, TileData::FLIPPED_HORIZONTALLY | TileData::ROTATED_90));
        m_layer->SetTile(7, 2, TileData::Tile(COIN_MARKER));
        // Picks the tiles for the brush cells and makes the coin; the first test counts one coin
        // before it adds a shadow.
        m_layer->Rebuild();
    }
    // The switch is static and outlives the fixture, so a test that turns it off would otherwise
    // change the tests after it.
    ~TilemapShadowTest() override { engine::TileLayer::setCarriedObjectsEnabled(true); }

    static int Coins() {
        int coins = 0;
        for (engine::GameObject* object : engine::Engine::Get().scenes().activeScene().objects()) {
            // An object already marked for destruction can still be in the scene's list, so it is
            // not counted.
            coins += object->tag() == "Coin" && !object->isDestroying() ? 1 : 0;
        }
        return coins;
    }

    engine::TileLayer* m_layer = nullptr;
};

// The shadow shows the tiles the brushes chose, with their flags, behind the layer and offset down
// and right; the coin a tile carries is not made a second time.
TEST_F(TilemapShadowTest, CopiesTheChosenTilesWithoutBrushesOrCarriedObjects) {
    ASSERT_EQ(Coins(), 1);
    TilemapShadow& shadowMaker = m_layer->gameObject().AddComponent<TilemapShadow>();
    Frames(1);
    engine::TileLayer* shadow = shadowMaker.shadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->gameObject().name(), "Ground_shadow");
    EXPECT_EQ(shadow->transform().parent(), &m_layer->transform());
    EXPECT_EQ(shadow->transform().localPosition(), (engine::Vector3{0.15f, -0.15f, 0.0f}));
    EXPECT_EQ(shadow->sortingLayerName(), "Foreground");
    // One below the source layer's order of 3.
    EXPECT_EQ(shadow->sortingOrder(), 2);
    EXPECT_EQ(shadow->tileSet(), m_layer->tileSet());
    EXPECT_EQ(shadow->tint(), (engine::Color{0.0f, 0.0f, 0.0f, 0.2f}));
    EXPECT_FALSE(shadow->solid());

    const engine::TileExtent& extent = m_layer->extent();
    for (int y = extent.minY; y <= extent.maxY; ++y) {
        for (int x = extent.minX; x <= extent.maxX; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // The source cell keeps its brush next to the chosen tile, so the brush is stripped
            // before comparing. The loop covers the empty cells too, which shows that nothing
            // extra was painted.
            EXPECT_EQ(shadow->GetTile(x, y), m_layer->GetTile(x, y).WithoutBrush());
            EXPECT_FALSE(shadow->GetTile(x, y).hasBrush());
        }
    }
    // Catches tiles outside the source's extent, which the loop above does not visit.
    EXPECT_EQ(shadow->tileCount(), m_layer->tileCount());
    EXPECT_EQ(shadow->GetTile(2, 1), TileData::Tile(0));
    EXPECT_EQ(shadow->GetTile(3, 1), TileData::Tile(1));
    EXPECT_EQ(shadow->GetTile(5, 1), TileData::Tile(2));
    EXPECT_EQ(shadow->GetTile(-1, 3), TileData::Tile(3));
    EXPECT_EQ(shadow->GetTile(0, 0),
              TileData::Tile(1, TileData::FLIPPED_HORIZONTALLY | TileData::ROTATED_90));

    EXPECT_EQ(shadow->carriedObjects().count(), 0);
    Frames(1);
    // Counted again a frame later, in case a second coin were made late.
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(engine::TileLayer::carriedObjectsEnabled());
}

TEST_F(TilemapShadowTest, WaitsForTheEndOfTheFirstFrameSoALayerFilledWhileStartingIsCopiedFull) {
    // The filler paints cell (9, 4) in the late update of the same frame that makes the shadow. A
    // copy taken when the component starts would miss that cell.
    m_layer->gameObject().AddComponent<LateFiller>();
    TilemapShadow& shadowMaker = m_layer->gameObject().AddComponent<TilemapShadow>();
    Frames(1);
    ASSERT_NE(shadowMaker.shadow(), nullptr);
    EXPECT_EQ(shadowMaker.shadow()->GetTile(9, 4), TileData::Tile(3));

    // The shadow is a single copy, so this cell stays empty in it even after the source is
    // rebuilt.
    m_layer->SetTile(12, 0, TileData::Tile(0)); // later changes are not followed
    m_layer->Rebuild();
    Frames(2);
    EXPECT_TRUE(shadowMaker.shadow()->GetTile(12, 0).isEmpty());
    EXPECT_EQ(m_layer->gameObject().transform().childCount(), 2); // the shadow and the coin, once
}

TEST_F(TilemapShadowTest, LeavesTheCarriedObjectsSwitchAsItFoundIt) {
    // Starts from off, the opposite of the other tests: code that simply turned the switch on when
    // done would pass there and fail here.
    engine::TileLayer::setCarriedObjectsEnabled(false);
    m_layer->gameObject().AddComponent<TilemapShadow>();
    Frames(1);
    EXPECT_FALSE(engine::TileLayer::carriedObjectsEnabled());
}

TEST_F(TilemapShadowTest, WithoutATileLayerItReportsTheMissingCompanion) {
    engine::CaptureLogSink::Scope capture;
    TilemapShadow& shadowMaker = engine::GameObject::Create("Empty").AddComponent<TilemapShadow>();
    Frames(1);
    // The log names the component type that was expected, and no shadow layer is made.
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Ожидается компонент типа engine::TileLayer"));
    EXPECT_EQ(shadowMaker.shadow(), nullptr);
}

} // namespace
