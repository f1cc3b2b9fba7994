/*
 * Runs the saved-game code in separate helper processes, so that what is tested is the file left
 * on disk and not state kept in memory. Each test makes its own folder, passes it to the helper
 * through --data-dir, waits for or kills the helper, and then inspects the files. The cases are a
 * plain save read by a second process, a save cut off by SIGKILL, and a damaged file that a later
 * save must not destroy.
 */
#include "game/core/data/Data.hpp"
#include "game/core/data/SaveUtils.hpp"

#include "tests/support/ChildProcess.hpp"
#include "tests/support/TestFolder.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace {

using engine::LogLevel;

std::vector<std::string> Helper(const TestFolder& folder, std::vector<std::string> command) {
    std::vector<std::string> arguments{ChildProcess::BuiltProgram("game_core_context_helper"), "--data-dir",
                                       folder.path().string()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return arguments;
}

// A set makes the comparison independent of order, and comparing whole sets catches extra members
// as well as missing ones.
std::set<std::string> MemberNames(const nlohmann::json& object) {
    std::set<std::string> names;
    for (const auto& [name, value] : object.items()) {
        names.insert(name);
    }
    return names;
}

// Checks the documented shape: the members and the JSON type of every value.
void ExpectSavedGameFormat(const nlohmann::json& root) {
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(MemberNames(root), (std::set<std::string>{"main", "skin", "settings"}));
    const nlohmann::json& main = root["main"];
    EXPECT_EQ(MemberNames(main), (std::set<std::string>{"coins", "unlocked_levels", "unlocked_chests",
                                                        "unlocked_skin", "unlocked_shop"}));
    EXPECT_TRUE(main["coins"].is_number_integer());
    for (const auto& level : main["unlocked_levels"]) {
        EXPECT_EQ(MemberNames(level), std::set<std::string>{"id"});
    }
    EXPECT_TRUE(main["unlocked_chests"].is_array());
    EXPECT_EQ(MemberNames(main["unlocked_skin"]), (std::set<std::string>{"head", "body", "legs", "trail"}));
    EXPECT_EQ(MemberNames(main["unlocked_shop"]), std::set<std::string>{"items"});
    EXPECT_EQ(MemberNames(root["skin"]), (std::set<std::string>{"head", "body", "legs", "trail"}));
    const nlohmann::json& settings = root["settings"];
    EXPECT_EQ(MemberNames(settings),
              (std::set<std::string>{"sound", "music", "controls_scale", "enable_blood", "enable_effects",
                                     "enable_skin_effects", "enable_ads", "movement_assist"}));
    // A whole value such as 1 has to be written as 1.0: without the decimal point it would parse
    // as an integer and fail here.
    EXPECT_TRUE(settings["sound"].is_number_float());
    EXPECT_TRUE(settings["enable_ads"].is_boolean());
}

TEST(SavedGameProcess, OneProcessSavesAndAnotherReadsTheSameFileBack) {
    const TestFolder folder;
    ChildProcess saver(Helper(folder, {"save", "77"}));
    ASSERT_EQ(saver.Wait(), 0);

    const engine::ReadResult<std::string> text = engine::TextFile::Read(folder / "data.bin");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->find('\n'), std::string::npos) << "written compactly";
    ExpectSavedGameFormat(nlohmann::json::parse(*text));

    ChildProcess reader(Helper(folder, {"print"}));
    const nlohmann::json loaded = nlohmann::json::parse(reader.ReadAll());
    ASSERT_EQ(reader.Wait(), 0);
    EXPECT_EQ(loaded["main"]["coins"], 77);
    EXPECT_EQ(loaded["main"]["unlocked_chests"], nlohmann::json::array({7}));
    EXPECT_EQ(loaded["main"]["unlocked_levels"], nlohmann::json::parse(R"([{"id":0},{"id":1}])"));
    EXPECT_EQ(loaded, nlohmann::json::parse(*text)) << "the reader sees exactly what the saver wrote";
}

TEST(SavedGameProcess, SaveKilledMidwayLeavesAWholeSavedGame) {
    const TestFolder folder;
    // PopulateJson below runs in this process and finds data.bin through this engine, so it is set
    // up on the same folder as the helpers.
    engine::Engine engine{{true, folder.path()}};
    // What a save killed before its rename leaves; a kill below may leave more of them.
    std::ofstream(folder / "data.bin.tmp-999999999-1") << R"({"main":{"co)";
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        ChildProcess saver(Helper(folder, {"save-loop"}));
        // The kill is timed from this line, after 0 to 77 ms in steps of 7. Attempt 0 does not
        // wait at all, so a whole data.bin has to exist by now: a missing file would read as ""
        // and be discarded by the parse below.
        ASSERT_EQ(saver.ReadLine(), "saving");
        // Where the kill lands varies from attempt to attempt; every landing must leave a whole file.
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 7));
        saver.Kill(SIGKILL);
        EXPECT_EQ(saver.Wait(), -1);

        // With exceptions turned off, a torn or empty text yields a discarded value, so the
        // failure is reported with its attempt number and not as a throw.
        const nlohmann::json root =
            nlohmann::json::parse(engine::TextFile::Read(folder / "data.bin").value_or(""), nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << "data.bin must always be whole";
        ExpectSavedGameFormat(root);
        engine::CaptureLogSink::Scope capture;
        const Data data = SaveUtils::PopulateJson("data.bin", Data{});
        EXPECT_EQ(capture->Count(LogLevel::Error), 0);
        EXPECT_GT(data.Main().m_coins, 0);
        // No new helper starts between the kill and this scan, so what this kill left behind has
        // to be cleared in this process before the loop begins.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with("data.bin.tmp-"))
                << entry.path() << " was left by a killed save and is removed when the game starts";
        }
    }
}

// A damaged saved game is never written over: it is moved aside however many copies are there
// already, and when even the move fails, the game plays on defaults and saves nothing over it.
TEST(SavedGameProcess, ADamagedSavedGameIsNeverWrittenOver) {
    const std::string damaged = R"({"main":{"coins":777,"unlocked_levels":[{"id")";
    {
        const TestFolder folder;
        // Numbers 1 to 999 are all taken, so the search for a free name has to go on to 1000
        // without reusing an older copy.
        for (int n = 1; n <= 999; ++n) {
            std::ofstream(folder / ("data.bin.broken-" + std::to_string(n))) << "an older copy";
        }
        std::ofstream(folder / "data.bin") << damaged;
        ChildProcess saver(Helper(folder, {"save", "10"}));
        EXPECT_EQ(saver.Wait(), 0);
        EXPECT_EQ(engine::TextFile::Read(folder / "data.bin.broken-1000").value_or(""), damaged);
        EXPECT_TRUE(nlohmann::json::accept(engine::TextFile::Read(folder / "data.bin").value_or("")));
    }
    {
        const TestFolder folder;
        std::ofstream(folder / "data.bin") << damaged;
        // env sets the variables for the helper and not for the test itself. LD_PRELOAD loads a
        // library ahead of the others, which AddressSanitizer rejects at startup because it wants
        // its own runtime first; verify_asan_link_order=0 turns that check off.
        std::vector<std::string> arguments{"/usr/bin/env", "LD_PRELOAD=" ZET_REFUSE_MOVING_ASIDE,
                                           "ASAN_OPTIONS=verify_asan_link_order=0"};
        const std::vector<std::string> helper = Helper(folder, {"save", "10"});
        arguments.insert(arguments.end(), helper.begin(), helper.end());
        ChildProcess saver(arguments);
        EXPECT_EQ(saver.Wait(), 1) << "the save is refused";
        EXPECT_EQ(engine::TextFile::Read(folder / "data.bin").value_or(""), damaged) << "byte for byte";
        EXPECT_FALSE(std::filesystem::exists(folder / "data.bin.broken-1"));
    }
}

} // namespace
