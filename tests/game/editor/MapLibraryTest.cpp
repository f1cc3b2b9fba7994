// The player's maps folder: which names are refused, lower-casing, and a listing that shows damaged
// maps as damaged and leaves out what is no map.

#include "tests/support/HeadlessEngine.hpp"

#include "game/editor/MapLibrary.hpp"

#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// NameProblem answers with a text key for a refused name and with no value for a good one, so a
// null problem in the table stands for "accepted".
TEST(MapLibrary, RefusesNamesThatCouldLeaveTheFolderOrNameNothing) {
    struct Case {
        std::string name;
        const char* problem; // none for a good name
    };
    // A lone space counts as empty, and both slash styles are refused on every platform the test
    // runs on. The byte 0xff cannot occur in UTF-8, and it gets the same key as the newline. The
    // last name is exactly one byte over the limit.
    const std::array<Case, 12> cases{{
        {"castle", nullptr},
        {"my map 2", nullptr},
        {"замок", nullptr},
        {"", "ui.dialog.map_editor.name_empty"},
        {" ", "ui.dialog.map_editor.name_empty"},
        {"../data", "ui.dialog.map_editor.name_path"},
        {"..", "ui.dialog.map_editor.name_path"},
        {"a/b", "ui.dialog.map_editor.name_path"},
        {"a\\b", "ui.dialog.map_editor.name_path"},
        {std::string("a\nb"), "ui.dialog.map_editor.name_control"},
        {std::string("a\xff"), "ui.dialog.map_editor.name_control"},
        {std::string(MapLibrary::MAX_NAME_BYTES + 1, 'a'), "ui.dialog.map_editor.name_long"},
    }};
    for (const Case& c : cases) {
        const std::optional<std::string> problem = MapLibrary::NameProblem(c.name);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << c.name;
        } else {
            // The fallback text makes a wrongly accepted name fail with "accepted" against the
            // expected key, where reading an empty optional would be undefined.
            EXPECT_EQ(problem.value_or("accepted"), c.problem) << c.name;
        }
    }
}

TEST(MapLibrary, NamesAreLowerCasedInLatinAndCyrillic) {
    EXPECT_EQ(MapLibrary::Normalize("My Castle"), "my castle");
    EXPECT_EQ(MapLibrary::Normalize("ЗАМОК Ёлки"), "замок ёлки");
    // Letters outside the two alphabets pass through unchanged, even Ω, which has a lower-case
    // form.
    EXPECT_EQ(MapLibrary::Normalize("ß-Ω 9"), "ß-Ω 9");
}

TEST(MapLibrary, ListsMapsByNameAndMarksTheDamagedOnes) {
    HeadlessEngine engine;
    const std::filesystem::path folder = MapLibrary::Folder();
    // Five entries go into the folder and four come back: "castle.map.broken-1" does not end in
    // ".map", so it is no map, while the directory "folder.map" is listed as damaged.
    ASSERT_TRUE(engine::TextFile::WriteAtomically(MapLibrary::FileOf("castle"),
                                                  R"({"m_mapName":"castle","m_tilemapGroupData":[]})"));
    ASSERT_TRUE(engine::TextFile::WriteAtomically(folder / "Upper.map", R"({"m_mapName":null,"m_tilemapGroupData":[]})"));
    ASSERT_TRUE(engine::TextFile::WriteAtomically(folder / "broken.map", R"({"m_mapName":"bro)"));
    ASSERT_TRUE(engine::TextFile::WriteAtomically(folder / "castle.map.broken-1", "x"));
    std::filesystem::create_directory(folder / "folder.map");

    const std::vector<MapLibrary::Entry> maps = MapLibrary::List();
    ASSERT_EQ(maps.size(), 4u);
    // Capitals sort first because the order goes by character code: 'U' is 0x55 and 'b' is 0x62.
    // An order that ignored case would put "Upper" last.
    EXPECT_EQ(maps[0].name, "Upper") << "a file copied in by hand keeps its name";
    EXPECT_EQ(maps[1].name, "broken");
    EXPECT_TRUE(maps[1].damaged);
    EXPECT_EQ(maps[2].name, "castle");
    EXPECT_FALSE(maps[2].damaged);
    EXPECT_EQ(maps[3].name, "folder");
    EXPECT_TRUE(maps[3].damaged) << "not a regular file";

    EXPECT_TRUE(MapLibrary::Delete(maps[1].path));
    // The entries are a snapshot, so the path can still be used after its file has gone; deleting
    // it again reports false.
    EXPECT_FALSE(MapLibrary::Delete(maps[1].path));
    EXPECT_EQ(MapLibrary::List().size(), 3u);
}

TEST(MapLibrary, TheHandMadeLevelsAreCopiedInWithoutReplacingAMapOfTheSameName) {
    HeadlessEngine engine;
    const std::string level = R"({"m_mapName":"one","m_tilemapGroupData":[]})";
    // The third level keeps its default, empty map asset.
    std::vector<LevelItemData> levels(3);
    levels[0].m_mapAsset = engine::TextAsset{"levels/level_01", level};
    levels[1].m_mapAsset = engine::TextAsset{"levels/level_02", level};
    ASSERT_TRUE(engine::TextFile::WriteAtomically(MapLibrary::FileOf("level 2"), "mine"));

    // The result counts the files written: level 1 is new, level 2 exists already and level 3 has
    // no map, which gives 1. A second call finds both files in place and gives 0.
    EXPECT_EQ(MapLibrary::CopyLevels(levels), 1);
    // The file is named by the level's position counted from 1, not by the asset path or the name
    // inside the map, and the text is copied unchanged.
    EXPECT_EQ(engine::TextFile::Read(MapLibrary::FileOf("level 1")).value_or(""), level);
    EXPECT_EQ(engine::TextFile::Read(MapLibrary::FileOf("level 2")).value_or(""), "mine");
    EXPECT_FALSE(std::filesystem::exists(MapLibrary::FileOf("level 3"))) << "a level that is a scene has no map";
    EXPECT_EQ(MapLibrary::CopyLevels(levels), 0);
}

} // namespace
