// The editor scene keeps the map on disk: a minute of editing is saved without leaving (so a game
// killed then loses at most the last minute, and the file is whole), leaving saves what changed, an
// undo after a save changes the map and not the file until the next save; and "test from here" starts
// the player in the cell the view showed. The view opens on the map's start marker.

#include "tests/game/editor/EditorGameFixture.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/editor/MapEditorCamera.hpp"
#include "game/editor/MapEditorCore.hpp"
#include "game/levels/EditorManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapData.hpp"
#include "game/player/PlayerTemplate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileData.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

#include <algorithm>
#include <optional>

namespace {

constexpr engine::Vector2 FAR_CELL{100.5f, 100.5f};

class MapEditorSceneTest : public EditorGameFixture {
protected:
    MapEditorSceneTest() {
        Mail::AddPackage("MapEditor", MailKeys::MAP_PATH, std::string("Maps/tower.map"));
        m_engine.scenes().LoadScene("MapEditor");
        Frames(3);
        m_core = engine::FindObjectOfType<MapEditorCore>();
    }
    void PaintFarCell() const {
        m_core->SetCurrentLayer("Ground");
        m_core->SetCurrentItem(engine::TileData::Brush(1).value);
        m_core->SetTile(FAR_CELL);
    }
    // The value the map file holds in the far cell of the ground, or none when the file has no map or
    // the cell lies outside the layer's extent.
    std::optional<std::uint32_t> FileFarCell() const {
        const engine::ReadResult<std::string> text = engine::TextFile::Read(MapFile("tower"));
        if (!text) {
            return std::nullopt;
        }
        const MapData::ReadResult map = MapData::Read(*text, "tower");
        EXPECT_FALSE(map.damaged);
        const auto ground = std::ranges::find(map.data.m_tilemapGroupData, "Ground", &TilemapData::m_name);
        if (ground == map.data.m_tilemapGroupData.end() || ground->m_maxX < 100 || ground->m_maxY < 100) {
            return std::nullopt;
        }
        const std::int64_t width = ground->m_maxX - ground->m_minX + 1;
        return ground->m_tiles[static_cast<std::size_t>((100 - ground->m_minY) * width + (100 - ground->m_minX))];
    }

    MapEditorCore* m_core = nullptr;
};

TEST_F(MapEditorSceneTest, AMinuteOfEditingIsOnDiskWholeWithoutLeaving) {
    ASSERT_NE(m_core, nullptr);
    PaintFarCell();
    // 55 seconds of real time: not yet.
    for (int i = 0; i < 550; ++i) {
        m_engine.RunFrame(0.1f);
    }
    EXPECT_FALSE(std::filesystem::exists(MapFile("tower")));
    for (int i = 0; i < 60; ++i) {
        m_engine.RunFrame(0.1f);
    }
    EXPECT_TRUE(FileFarCell().has_value());
    EXPECT_EQ(ActiveScene(), "MapEditor");
}

TEST_F(MapEditorSceneTest, AnUndoAfterASaveReachesTheFileOnlyWithTheNextSave) {
    ASSERT_NE(m_core, nullptr);
    PaintFarCell();
    Messenger::Invoke(Events::OnMapEditorSaveMap);
    ASSERT_TRUE(FileFarCell().has_value());

    ASSERT_TRUE(m_core->Undo());
    EXPECT_TRUE(m_core->CurrentTilemap()->GetTile(100, 100).isEmpty());
    EXPECT_TRUE(FileFarCell().has_value());

    // Leaving saves the map as it is now.
    m_engine.scenes().LoadScene("Home");
    Frames(3);
    EXPECT_TRUE(std::filesystem::exists(MapFile("tower")));
    EXPECT_FALSE(FileFarCell().has_value());
}

TEST_F(MapEditorSceneTest, TestFromHereStartsThePlayerInTheCellTheViewShows) {
    auto* manager = engine::FindObjectOfType<EditorManager>();
    ASSERT_NE(manager, nullptr);
    manager->PlayFrom(5, 3);
    Frames(40);
    ASSERT_EQ(ActiveScene(), "MapTest");
    const engine::TileLayer* environment = nullptr;
    for (const engine::TileLayerGroup* group : engine::FindObjectsOfType<engine::TileLayerGroup>()) {
        if (group->gameObject().name() == "Map") {
            environment = group->FindLayer("Environment");
        }
    }
    ASSERT_NE(environment, nullptr);
    int starts = 0;
    for (const engine::GameObject* object : environment->carriedObjects().objects()) {
        if (object->templateName() == LevelStage::PLAYER_START_TEMPLATE) {
            EXPECT_EQ(object->transform().position(), (engine::Vector3{5.5f, 3.5f, 0.0f}));
            ++starts;
        }
    }
    EXPECT_GT(starts, 0);
    // The player is made at the start, which stands when the test scene's players are made.
    int players = 0;
    for (const engine::NetworkIdentity* identity : engine::FindObjectsOfType<engine::NetworkIdentity>()) {
        if (identity->gameObject().templateName() == PLAYER_TEMPLATE) {
            EXPECT_NEAR(identity->transform().position().x, 5.5f, 0.5f);
            ++players;
        }
    }
    EXPECT_EQ(players, 1);
}

// A map opens with its start marker in the middle of the view, a map without one where a new map is
// seen whole.
TEST_F(EditorGameFixture, TheEditorOpensOnTheMapsStartMarker) {
    const std::string ground =
        R"({"m_name":"Ground","m_minX":0,"m_minY":0,"m_maxX":9,"m_maxY":0,"m_tiles":[0,0,0,0,0,0,0,0,0,0]})";
    const struct {
        const char* environment;
        engine::Vector2 view;
    } cases[] = {
        {R"(,{"m_name":"Environment","m_minX":41,"m_minY":4,"m_maxX":41,"m_maxY":4,"m_tiles":[300]})",
         {41.5f, 4.5f}},
        {"", {14.0f, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        WriteMap("start", R"({"m_mapName":null,"m_tilemapGroupData":[)" + ground + c.environment + "]}");
        Mail::AddPackage("MapEditor", MailKeys::MAP_PATH, std::string("Maps/start.map"));
        m_engine.scenes().LoadScene("MapEditor");
        Frames(3);
        const auto* view = engine::FindObjectOfType<MapEditorCamera>();
        ASSERT_NE(view, nullptr);
        const engine::Vector3 at = view->m_camera->transform().position();
        EXPECT_EQ((engine::Vector2{at.x, at.y}), c.view);
        m_engine.scenes().LoadScene("Home");
        Frames(3);
    }
}

} // namespace
