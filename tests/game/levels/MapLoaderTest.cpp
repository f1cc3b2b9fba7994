// Map files: the stored format read back cell for cell, saved trimmed, and every value (brushes and
// flags included) surviving a save and a load; bad files loading what they can and never lost.

#include "tests/support/TestFolder.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/MapLoader.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::TileData;

// The record the stored format's description gives as its example: brush 3 at (0, 0), an empty
// cell at (1, 0).
constexpr std::string_view EXAMPLE =
    R"({"m_mapName":"a","m_tilemapGroupData":[{"m_name":"Ground","m_minX":0,"m_minY":0,"m_maxX":1,"m_maxY":0,"m_tiles":[262143,4294967295]}]})";

// Gives each test a fresh folder, an engine that uses it as its data folder, and one map whose
// loader is m_loader. Relative map paths therefore end up in that folder, where ReadFile looks for
// them.
class MapLoaderTest : public ::testing::Test {
protected:
    MapLoaderTest() {
        ContextStartup::Clear();
        // Done in the body, when the engine and the tile set that NewMap needs have been
        // initialised.
        m_loader = &NewMap("Map");
    }

    // A map object with the level layers and a loader beside them.
    MapLoader& NewMap(const std::string& name) {
        engine::TileLayerGroup& group = LevelStage::AddMapLayers(m_tiles);
        group.gameObject().setName(name);
        return group.gameObject().AddComponent<MapLoader>();
    }
    // The name must be that of an existing layer, because the result of the search is dereferenced
    // unchecked.
    engine::TileLayer& Layer(const MapLoader& loader, const char* name) const {
        return *loader.GetComponent<engine::TileLayerGroup>()->FindLayer(name);
    }
    // A missing file reads as "<missing>", so a comparison fails with a readable text.
    std::string ReadFile(const std::string& name) const {
        return engine::TextFile::Read(m_folder / name).value_or("<missing>");
    }

    // The order of these members matters: the engine takes the folder's path, so the folder is
    // built before it and destroyed after it.
    TestFolder m_folder;
    engine::Engine m_engine{{true, m_folder.path()}};
    std::shared_ptr<const engine::TileSet> m_tiles = LevelStage::Tiles();
    MapLoader* m_loader = nullptr;
};

TEST(MapData, TheExampleReadsBackCellForCell) {
    const MapData::ReadResult read = MapData::Read(EXAMPLE, "example");
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.data.m_mapName, "a");
    ASSERT_EQ(read.data.m_tilemapGroupData.size(), 1u);
    const TilemapData& ground = read.data.m_tilemapGroupData[0];
    // Both ends of an extent belong to it: x from 0 to 1 and y from 0 to 0 make 2 * 1 = 2 cells,
    // one value for each, the empty cell included.
    EXPECT_EQ(ground, (TilemapData{"Ground", 0, 0, 1, 0, {262143u, 0xFFFFFFFFu}}));
    EXPECT_EQ(ground.TileCount(), 2);
    EXPECT_EQ(read.data.ToJson(), EXAMPLE) << "written compactly, members in the stored order";
}

// The count is width times height with inclusive bounds, but zero as soon as one maximum lies
// below its minimum.
TEST(MapData, TheTileCountOfAnExtentInvertedOnEitherAxisIsZero) {
    struct Case {
        TilemapData extent;
        std::int64_t count;
    };
    // The numbers are minX, minY, maxX, maxY. The first case spans x from -3 to 4 in the single
    // row 2, so (4+3+1) * (2-2+1) = 8.
    const Case cases[] = {
        {{"", -3, 2, 4, 2, {}}, 8},
        {{"", 0, 0, -1, -1, {}}, 0}, // an empty layer
        {{"", 0, 0, -1, 5, {}}, 0},
        {{"", 5, 5, 1, 1, {}}, 0}, // inverted on both axes: (1-5+1)*(1-5+1) would say 9
        {{"", INT32_MIN, 0, INT32_MAX, 0, {}}, 4294967296}, // wider than 32 bits, without overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.extent.TileCount(), c.count) << c.extent.m_minX << ".." << c.extent.m_maxX;
    }
}

TEST_F(MapLoaderTest, TheExampleLoadsAndIsSavedTrimmedToItsUsedCells) {
    m_loader->LoadLevelFromString(EXAMPLE);
    const engine::TileLayer& ground = Layer(*m_loader, "Ground");
    EXPECT_EQ(ground.GetTile(0, 0).brushId(), 3);
    EXPECT_TRUE(ground.GetTile(1, 0).isEmpty());
    EXPECT_EQ(m_loader->m_name, "a");

    // The record came from a string, so the loader needs a path before it can save.
    m_loader->m_path = "trimmed.map";
    ASSERT_TRUE(m_loader->SaveCurrentMap());
    const MapData saved = MapData::Read(ReadFile("trimmed.map"), "trimmed.map").data;
    ASSERT_EQ(saved.m_tilemapGroupData.size(), 4u) << "one entry per layer, empty ones included";
    // Entries follow the order of the layers, Background, Ground, Wires, Environment, so index 1
    // is the ground and index 2 the wires.
    const TilemapData& entry = saved.m_tilemapGroupData[1];
    EXPECT_EQ(entry.m_name, "Ground");
    // The record's extent reached x = 1, but that cell is empty, so the saved extent ends at 0 and
    // holds one value.
    EXPECT_EQ(entry.m_maxX, 0);
    ASSERT_EQ(entry.m_tiles.size(), 1u);
    EXPECT_EQ(TileData{entry.m_tiles[0]}.brushId(), 3);
    // A layer without tiles is stored with its maximum at -1, an inverted extent that counts as
    // zero cells.
    EXPECT_EQ(saved.m_tilemapGroupData[2], (TilemapData{"Wires", 0, 0, -1, -1, {}}));
}

TEST_F(MapLoaderTest, EveryValueSurvivesASaveAndALoadWithNegativeExtentsAndFlags) {
    engine::TileLayer& ground = Layer(*m_loader, "Ground");
    engine::TileLayer& environment = Layer(*m_loader, "Environment");
    for (int x = -3; x <= 4; ++x) {
        ground.SetTile(x, 2, TileData::Brush(1));
    }
    const std::uint32_t allFlags =
        TileData::ROTATED_90 | TileData::FLIPPED_HORIZONTALLY | TileData::FLIPPED_VERTICALLY;
    // Two tiles far apart with different flags: the extent between them has negative and positive
    // corners and is mostly empty cells, which must come back empty.
    environment.SetTile(-7, -5, TileData::Tile(300, allFlags));
    environment.SetTile(6, 9, TileData::Tile(301, TileData::FLIPPED_VERTICALLY));
    ground.Rebuild();
    environment.Rebuild();

    const MapData built = m_loader->BuildMapData("flags");
    const TilemapData& row = built.m_tilemapGroupData[1];
    EXPECT_EQ(row.m_minX, -3);
    EXPECT_EQ(row.m_maxX, 4);
    EXPECT_EQ(row.m_minY, 2);
    EXPECT_EQ(row.m_maxY, 2);
    // Eight cells from -3 to 4 in one row; an extent that left out either end would give fewer.
    EXPECT_EQ(row.m_tiles.size(), 8u);

    // Loading into a second map keeps the source for comparison and leaves nothing of it in the
    // target that could hide a lost value.
    MapLoader& copy = NewMap("Copy");
    copy.LoadLevelFromString(built.ToJson());
    for (const char* layer : {"Background", "Ground", "Wires", "Environment"}) {
        const engine::TileLayer& from = Layer(*m_loader, layer);
        const engine::TileLayer& to = Layer(copy, layer);
        EXPECT_EQ(from.tileCount(), to.tileCount()) << layer;
        // The tiles lie within x -7..6 and y -5..9. The scan goes at least one cell further on
        // every side, so a tile shifted over the edge is noticed too.
        for (int y = -6; y <= 10; ++y) {
            for (int x = -8; x <= 8; ++x) {
                ASSERT_EQ(from.GetTile(x, y), to.GetTile(x, y)) << layer << " (" << x << ", " << y << ")";
            }
        }
    }
    // Compared with the constant as well, since the loop above would also pass if both maps had
    // lost the flags.
    EXPECT_EQ(Layer(copy, "Environment").GetTile(-7, -5).flags(), allFlags);
    EXPECT_EQ(copy.m_name, "flags");
}

TEST_F(MapLoaderTest, ARecordReplacesEveryLayerAlsoThoseItDoesNotMention) {
    // The example record names only Ground, so these two tiles must be cleared by the load itself,
    // not overwritten by an entry of their own layer.
    Layer(*m_loader, "Background").SetTile(3, 3, TileData::Brush(3));
    Layer(*m_loader, "Wires").SetTile(1, 1, TileData::Brush(1));
    m_loader->LoadLevelFromString(EXAMPLE);
    EXPECT_EQ(Layer(*m_loader, "Background").tileCount(), 0);
    EXPECT_EQ(Layer(*m_loader, "Wires").tileCount(), 0);
    EXPECT_EQ(Layer(*m_loader, "Ground").tileCount(), 1);
}

TEST_F(MapLoaderTest, WithoutAMapFileTheTemplateShowsAndTheFirstSaveCreatesTheFile) {
    m_loader->m_mapAsset =
        std::make_shared<engine::TextAsset>(engine::TextAsset{"template", std::string(EXAMPLE)});
    m_loader->m_path = "temp.map";
    // The load happens when the loader starts, in the first frame, so the template, the path and
    // this flag have to be set before RunFrame.
    m_loader->m_loadOnStart = true;
    m_engine.RunFrame(0.02f);
    EXPECT_EQ(Layer(*m_loader, "Ground").tileCount(), 1);
    // Showing the template writes nothing; the file appears with the first save.
    ASSERT_FALSE(std::filesystem::exists(m_folder / "temp.map"));
    ASSERT_TRUE(m_loader->SaveCurrentMap());
    // The template's map name, "a", is carried into the saved file.
    EXPECT_EQ(MapData::Read(ReadFile("temp.map"), "temp.map").data.m_mapName, "a");

    // The full path inside the data folder and the relative name are the same file.
    EXPECT_EQ(MapLoader::ResolvePath((m_folder / "temp.map").string()), MapLoader::ResolvePath("temp.map"));
    MapLoader& byFullPath = NewMap("ByPath");
    byFullPath.LoadLevelFromPath((m_folder / "temp.map").string());
    EXPECT_EQ(Layer(byFullPath, "Ground").tileCount(), 1);
}

TEST_F(MapLoaderTest, SceneMailNamesTheTemplateAndThePath) {
    // Must be in the mail before the first frame, when the loader starts and picks it up.
    Mail::AddPackage("MapPath", std::string("mailed.map"));
    engine::TextFile::WriteAtomically(m_folder / "mailed.map", EXAMPLE);
    // No file of this name exists, so the tile found below can only come from the mailed path,
    // which replaces this one.
    m_loader->m_path = "other.map";
    m_loader->m_loadOnStart = true;
    m_engine.RunFrame(0.02f);
    EXPECT_EQ(m_loader->m_path, "mailed.map");
    EXPECT_EQ(Layer(*m_loader, "Ground").tileCount(), 1);
}

// Damaged files: whatever can be read is shown, the error line names the file and the fault, and the
// damaged file is kept aside before a save would replace it.
TEST_F(MapLoaderTest, ADamagedFileLoadsWhatItCanAndIsNeverSavedOver) {
    // One damaged file: its text, a part of the error line expected for it, and the number of
    // ground tiles that should still load.
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
        int groundCells;
    };
    // How the counts come about: with too few tiles, both given values are placed and the third
    // cell stays empty; with the unknown layer, Lava is skipped and the ground after it still
    // loads; with the bad value, -4 is dropped and its neighbour kept.
    const Case cases[] = {
        {"not JSON", "{\"m_mapName\":", "is not JSON", 0},
        {"too few tiles",
         R"({"m_mapName":"b","m_tilemapGroupData":[{"m_name":"Ground","m_minX":0,"m_minY":0,"m_maxX":2,"m_maxY":0,"m_tiles":[131071,131071]}]})",
         "m_tiles holds 2 values where the extent needs 3", 2},
        {"unknown layer",
         R"({"m_mapName":"c","m_tilemapGroupData":[{"m_name":"Lava","m_minX":0,"m_minY":0,"m_maxX":0,"m_maxY":0,"m_tiles":[131071]},{"m_name":"Ground","m_minX":5,"m_minY":0,"m_maxX":5,"m_maxY":0,"m_tiles":[131071]}]})",
         "layer 'Lava' that the layer group lacks", 1},
        {"a tile that is no tile value",
         R"({"m_mapName":"d","m_tilemapGroupData":[{"m_name":"Ground","m_minX":0,"m_minY":0,"m_maxX":1,"m_maxY":0,"m_tiles":[-4,131071]}]})",
         "1 of m_tiles are not tile values", 1},
    };
    // The same loader serves all cases, so a count is right only if the tiles of the case before
    // are gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".map";
        engine::TextFile::WriteAtomically(m_folder / file, c.text);
        // Opened anew for each case, so that an error logged by an earlier one cannot satisfy the
        // checks.
        engine::CaptureLogSink::Scope capture;
        // SaveCurrentMap writes to m_path, so it has to name the damaged file for the save to meet
        // it.
        m_loader->m_path = file;
        m_loader->LoadLevelFromPath(file);
        EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, c.fault));
        EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, file));
        EXPECT_EQ(Layer(*m_loader, "Ground").tileCount(), c.groundCells);
        EXPECT_EQ(ReadFile(file), c.text) << "loading never writes";

        // The save moves the damaged text to a ".broken-1" name and puts a readable map in its
        // place, holding what could be loaded.
        ASSERT_TRUE(m_loader->SaveCurrentMap());
        EXPECT_EQ(ReadFile(file + ".broken-1"), c.text) << "kept aside before the save";
        EXPECT_FALSE(MapData::Read(ReadFile(file), file).damaged);
    }
}

TEST_F(MapLoaderTest, WithoutALayerGroupNothingIsBuiltOrSaved) {
    // Created without NewMap, so this object has a loader but no layer group beside it.
    auto& lonely = engine::GameObject::Create("Lonely").AddComponent<MapLoader>();
    lonely.m_path = "lonely.map";
    engine::CaptureLogSink::Scope capture;
    EXPECT_TRUE(lonely.BuildMapData("x").m_tilemapGroupData.empty());
    EXPECT_FALSE(lonely.SaveCurrentMap());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "lonely.map"));
    // Building and saving are both refused, and the two calls together log the error twice.
    EXPECT_EQ(capture->Count(engine::LogLevel::Error, "Select The TilemapGroup first!"), 2);
}

TEST_F(MapLoaderTest, ALoaderWithoutTemplateOrPathSaysSoAndStaysEmpty) {
    // Opened before the frame, because the messages appear while the loader starts.
    engine::CaptureLogSink::Scope capture;
    m_loader->m_loadOnStart = true;
    m_engine.RunFrame(0.02f);
    // A missing template is logged as an error, a missing path merely as information.
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "MapAsset is null!"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Info, "MapPath is null!"));
    EXPECT_EQ(Layer(*m_loader, "Ground").tileCount(), 0);
}

} // namespace
