/*
 * Starts engines on a temporary folder and checks what the settings give back: values of an
 * earlier engine, or defaults where the store is broken or a number is out of range. A prepared
 * settings.json is written before the engine is constructed, and the log capture opens before it
 * too, so that errors from reading the store are caught. The last test writes files directly,
 * without an engine.
 */
#include "engine/core/Settings.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"

#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    const TestFolder m_folder;
};

TEST_F(SettingsTest, ValuesSurviveARestartOfTheEngine) {
    {
        // The inner scope destroys this engine before the second one starts. Nothing saves
        // explicitly, so the values must be on disk by the end of the scope.
        engine::Engine first{{true, m_folder.path()}};
        engine::Settings::SetString("localization", "Russian");
        engine::Settings::SetInt("count", 3);
        engine::Settings::SetFloat("volume", 0.5f);
    }
    engine::Engine second{{true, m_folder.path()}};
    EXPECT_EQ(engine::Settings::GetString("localization"), "Russian");
    EXPECT_EQ(engine::Settings::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("volume"), 0.5f);
    EXPECT_EQ(engine::Settings::GetInt("volume", 9), 9) << "a key read as another type gives the default";
    EXPECT_FALSE(engine::Settings::HasKey("missing"));
}

TEST_F(SettingsTest, BrokenStoreIsKeptAsideAndDefaultsAreUsed) {
    // Cut off after the brace, so the text cannot be parsed.
    ASSERT_TRUE(engine::TextFile::WriteAtomically(m_folder / "settings.json", "{ not json"));
    engine::CaptureLogSink::Scope capture;
    engine::Engine engine{{true, m_folder.path()}};
    EXPECT_EQ(engine::Settings::GetString("localization", "English"), "English");
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "unreadable"));
    // The damaged store remains under a numbered name, here the first number, as the folder held
    // no earlier copy.
    EXPECT_TRUE(fs::exists(m_folder / "settings.json.broken-1"));
}

// A float past its range once became infinity and was saved as null; an integer past 32 bits wrapped.
TEST_F(SettingsTest, ValuesOutOfRangeAreRefusedAndReadAsTheDefault) {
    // 0.51e39 fits a double but not a float, whose limit is about 3.4e38. The low value is one
    // below the smallest int, the high one is 2^32, and "count" is exactly the smallest int and
    // must be accepted.
    ASSERT_TRUE(engine::TextFile::WriteAtomically(
        m_folder / "settings.json",
        R"({"volume": 0.51e39, "low": -2147483649, "high": 4294967296, "name": "Zet", "count": -2147483648})"));
    engine::CaptureLogSink::Scope capture;
    engine::Engine engine{{true, m_folder.path()}};
    EXPECT_EQ(engine::Settings::GetFloat("volume", 0.25f), 0.25f);
    EXPECT_EQ(engine::Settings::GetInt("low", 7), 7);
    EXPECT_EQ(engine::Settings::GetInt("high", 7), 7);
    for (const char* key : {"volume", "low", "high"}) {
        // A refused value is dropped from the store, not just hidden behind the default, and each
        // is named in its own error.
        EXPECT_FALSE(engine::Settings::HasKey(key)) << key << ": a save does not write it back";
        EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "\"" + std::string(key) + "\" holds")) << key;
    }
    EXPECT_EQ(engine::Settings::GetString("name"), "Zet") << "the rest of the store is read";
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(engine::Settings::GetInt("count"), -2147483647 - 1);
    EXPECT_TRUE(
        capture->Contains(engine::LogLevel::Error, "\"volume\" holds 5.1e+38, which is out of range"));
}

TEST_F(SettingsTest, AtomicWriteReplacesTheWholeFile) {
    // Nothing creates "sub" beforehand, so the first write has to make the folder.
    const fs::path file = m_folder / "sub" / "data.txt";
    // Longer than the second text, so writing over it in place would leave a tail that the read
    // below would show.
    ASSERT_TRUE(engine::TextFile::WriteAtomically(file, "first version, long"));
    ASSERT_TRUE(engine::TextFile::WriteAtomically(file, "second"));
    EXPECT_EQ(engine::TextFile::Read(file).value_or(""), "second");
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path().filename(), "data.txt") << "no temporary file is left behind";
    }
}

} // namespace
