/*
 * Reads level modules from JSON built in memory and checks both the values taken over and the
 * refusals. One helper supplies a complete module, and each test changes the layout, removes a key
 * or adds a faulty entry. A refusal has two parts that are tested together: Read returns nothing,
 * and the captured error log names what was at fault, so that a designer can find it.
 */
#include "game/generator/LevelModule.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Only the layout varies, so a refusal in the layout test can be traced to the layout passed in.
// The fractions 0.25 and 0.5 are exact in binary, which lets the tests compare floats with
// EXPECT_EQ.
nlohmann::json ModuleWith(const nlohmann::json& layout) {
    return {{"levelRange", {2, 4}},
            {"mainLine", {{"lengthRange", {5, 8}}, {"seedProbability", 0.25}}},
            {"subLine", {{"lengthRange", {2, 4}}}},
            {"layout", layout},
            {"mapGround", {0.5, 0.25}}};
}

} // namespace

TEST(LevelModule, ReadsItsLinesAndChancesOverTheDefaultLayout) {
    LayoutSettings defaults;
    // The width of 30 is absent from the JSON while maxVerticalChunks is present, so the result
    // shows defaults and module settings merged field by field.
    defaults.m_chunkWidth = 30;
    const auto module = LevelModule::Read(ModuleWith({{"maxVerticalChunks", 2}}), "band", defaults);
    // Stops the test here on a refusal, because the lines below dereference the result.
    ASSERT_TRUE(module);
    EXPECT_EQ(module->m_name, "band");
    EXPECT_EQ(module->m_levelRange, (RangeInt{2, 4}));
    EXPECT_EQ(module->m_mainLine.m_lengthRange, (RangeInt{5, 8}));
    EXPECT_EQ(module->m_mainLine.m_seedProbability, 0.25f);
    EXPECT_EQ(module->m_layout.m_maxVerticalChunks, 2);
    EXPECT_EQ(module->m_layout.m_chunkWidth, 30);
    EXPECT_EQ(module->m_chances[Index(PatternSet::MapGround)], (std::vector<float>{0.5f, 0.25f}));
    EXPECT_TRUE(module->m_chances[Index(PatternSet::MapCoins)].empty());
}

TEST(LevelModule, SettingsThatBreakTheLayoutAreRefusedWithTheModuleAndTheField) {
    const LayoutSettings defaults; // 24 x 16 chunks, rooms of 8 x 6, passages of 3
    struct Case {
        nlohmann::json layout;
        const char* field;
    };
    // The limits are tested at the edge: a room of 24 in a chunk of 24 is already refused, so
    // rooms must be smaller than their chunk. A chunk width of 4 fails from the other side,
    // against the default room width of 8.
    const std::vector<Case> cases = {
        {{{"minRoomWidth", 24}}, "minRoomWidth"},
        {{{"minRoomWidth", 30}}, "minRoomWidth"},
        {{{"minRoomHeight", 16}}, "minRoomHeight"},
        {{{"minRoomWidth", 0}}, "minRoomWidth"},
        {{{"minConnectionHeight", 7}}, "minConnectionHeight"}, // above the room height of 6
        {{{"minConnectionHeight", 0}}, "minConnectionHeight"},
        {{{"maxVerticalChunks", -1}}, "maxVerticalChunks"},
        {{{"chunkWidth", 4}}, "chunkWidth"},
        {{{"chunkTypes", {{{"type", "Exit"}, {"probability", 1}}}}}, "chunkTypes"},
        {{{"chunkTypes", {{{"type", "Hall"}, {"probability", 1}}}}}, "chunkTypes"},
        {{{"chunkWidth", "wide"}}, "chunkWidth"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an error logged by an earlier case from satisfying the
        // checks below.
        engine::CaptureLogSink::Scope log;
        EXPECT_FALSE(LevelModule::Read(ModuleWith(c.layout), "complexity_07", defaults)) << c.layout.dump();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Level module 'complexity_07'"))
            << c.layout.dump();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.field)) << c.layout.dump();
    }
}

TEST(LevelModule, AModuleWithoutItsRangeOrLinesOrWithAFaultyChanceIsRefused) {
    for (const char* missing : {"levelRange", "mainLine", "subLine"}) {
        nlohmann::json object = ModuleWith(nlohmann::json::object());
        object.erase(missing);
        engine::CaptureLogSink::Scope log;
        EXPECT_FALSE(LevelModule::Read(object, "m", {})) << missing;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, missing));
    }
    nlohmann::json object = ModuleWith(nlohmann::json::object());
    // The first entry is a valid number, so one bad entry is enough to refuse the whole module
    // instead of being dropped from the list.
    object["mapCoins"] = {0.5, "often"};
    engine::CaptureLogSink::Scope log;
    EXPECT_FALSE(LevelModule::Read(object, "m", {}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "mapCoins"));
}
