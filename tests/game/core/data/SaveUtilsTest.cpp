/*
 * Exercises the file side of saving: what a caller gets when the file is missing, damaged or
 * partial, and what is left on disk afterwards. PopulateJson and the Internal calls take a bare
 * name, which lands in the folder the engine was set up on, while SaveJson, LoadJson and Delete
 * are given a full path. Where SomeData is both the default and the expected result, the file
 * contributed nothing.
 */
#include "game/core/data/SaveUtils.hpp"
#include "game/core/data/Data.hpp"

#include "tests/support/TestFolder.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

Data SomeData() {
    Main main;
    main.m_coins = 5;
    main.m_chests = {1, 2};
    return Data(main, Skin{"cap", "", "", ""}, Settings{0.25f, 0.5f, 1.0f, true, false, true, false});
}

class SaveUtilsTest : public ::testing::Test {
protected:
    TestFolder m_folder;
    engine::Engine m_engine{{true, m_folder.path()}};
};

TEST_F(SaveUtilsTest, MissingFileGivesTheDefaultQuietly) {
    engine::CaptureLogSink::Scope capture;
    EXPECT_EQ(SaveUtils::PopulateJson("data.bin", SomeData()), SomeData());
    EXPECT_EQ(SaveUtils::InternalLoadJson("data.bin", SomeData()), SomeData());
    EXPECT_EQ(capture->Count(LogLevel::Error), 0);
}

TEST_F(SaveUtilsTest, DamagedFileIsKeptAsideAndTheDefaultIsUsed) {
    // An empty file counts as damaged, unlike a missing one, and so does valid JSON whose root is
    // not an object, such as [1,2,3].
    for (const std::string damaged :
         {"{\"main\":{\"coins\":1", "", "[1,2,3]", "\"text\"", "\xff\xfe\x00garbage"}) {
        SCOPED_TRACE(damaged);
        // Each round needs an empty folder, or the copy from the round before would hold the name
        // broken-1 and this one would get another number.
        fs::remove_all(m_folder.path());
        fs::create_directories(m_folder.path());
        ASSERT_TRUE(engine::TextFile::WriteAtomically(m_folder / "data.bin", damaged));
        engine::CaptureLogSink::Scope capture;
        EXPECT_EQ(SaveUtils::PopulateJson("data.bin", SomeData()), SomeData());
        EXPECT_TRUE(capture->Contains(LogLevel::Error, "data.bin"));
        EXPECT_FALSE(fs::exists(m_folder / "data.bin"));
        EXPECT_EQ(engine::TextFile::Read(m_folder / "data.bin.broken-1").value_or("<none>"), damaged)
            << "the damaged file is kept as it was";
        ASSERT_TRUE(SaveUtils::InternalSaveJson("data.bin", SomeData()));
        EXPECT_TRUE(fs::exists(m_folder / "data.bin.broken-1"))
            << "a later save leaves the damaged copy alone";
    }
}

TEST_F(SaveUtilsTest, SecondDamagedFileDoesNotReplaceTheFirstCopy) {
    for (int i = 1; i <= 2; ++i) {
        // The text is not JSON, so the read below moves the file aside, which frees the name
        // data.bin for the next round.
        ASSERT_TRUE(engine::TextFile::WriteAtomically(m_folder / "data.bin", "broken " + std::to_string(i)));
        SaveUtils::PopulateJson("data.bin", Data{});
    }
    EXPECT_EQ(engine::TextFile::Read(m_folder / "data.bin.broken-1").value_or(""), "broken 1");
    EXPECT_EQ(engine::TextFile::Read(m_folder / "data.bin.broken-2").value_or(""), "broken 2");
}

TEST_F(SaveUtilsTest, LoadBuildsAFreshRecordWhilePopulateOverlays) {
    ASSERT_TRUE(engine::TextFile::WriteAtomically(m_folder / "data.bin", R"({"skin":{"head":"crown"}})"));
    // Both reads get the same default. InternalLoadJson returns it when there is no file but does
    // not merge it with an existing one, while PopulateJson keeps the coins and chests that the
    // file does not mention.
    const Data loaded = SaveUtils::InternalLoadJson("data.bin", SomeData());
    EXPECT_EQ(loaded.Main(), Main{}) << "a fresh record takes zero values for what the file lacks";
    EXPECT_EQ(loaded.Skin().m_head, "crown");
    const Data populated = SaveUtils::PopulateJson("data.bin", SomeData());
    EXPECT_EQ(populated.Main(), SomeData().Main());
    EXPECT_EQ(populated.Skin(), (Skin{"crown", "", "", ""}));
}

TEST_F(SaveUtilsTest, PathVariantsWriteIndentedTextAndDeleteRemovesTheFile) {
    // The test does not create elsewhere itself, so SaveJson has to make the missing folder.
    const fs::path path = m_folder / "elsewhere" / "copy.json";
    ASSERT_TRUE(SaveUtils::SaveJson(path, SomeData()));
    EXPECT_NE(engine::TextFile::Read(path).value_or("").find("\n  \"main\": {"), std::string::npos);
    EXPECT_EQ(SaveUtils::LoadJson(path, Data{}), SomeData());
    EXPECT_TRUE(SaveUtils::Delete(path));
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(SaveUtils::InternalSaveJson("data.bin", SomeData()));
    EXPECT_TRUE(SaveUtils::InternalDelete("data.bin"));
    EXPECT_FALSE(fs::exists(m_folder / "data.bin"));
}

} // namespace
