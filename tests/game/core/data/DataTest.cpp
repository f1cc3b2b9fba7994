/*
 * Checks how a Data record is written as JSON and how JSON text is laid over a record that already
 * holds defaults. Overlaid builds the template, applies the parsed text and hands back the result
 * for comparison. A top-level member missing from the text keeps its template value; one that is
 * present is rebuilt from zero values, except that a value of the wrong type falls back to the
 * template's. The file tests go through SaveUtils and the fixture's engine, which is set up on a
 * temporary folder.
 */
#include "game/core/data/Data.hpp"
#include "game/core/data/SaveUtils.hpp"

#include "tests/support/TestFolder.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using engine::LogLevel;

// A template record whose every value differs from the zero value, so a test can tell "kept the
// template" from "took the zero value".
Data TemplateData() {
    Main main;
    main.m_coins = 40;
    main.m_levels = {{0}};
    main.m_chests = {9};
    main.m_unlockedSkin = {{"kid"}, {"shirt"}, {"sneakers"}, {"dust"}};
    main.m_unlockedShop = {{"lanterns"}};
    Settings settings{1.0f, 0.5f, 2.0f, true, true, true, true};
    return Data(main, Skin{"kid", "shirt", "sneakers", "dust"}, settings);
}

// The second argument of Overlay is a label that turns up in its error messages; the null-main
// case below looks for it in the log.
Data Overlaid(const std::string& text) {
    Data data = TemplateData();
    data.Overlay(nlohmann::json::parse(text), "data.bin:");
    return data;
}

class DataTest : public ::testing::Test {
protected:
    // Declared before the engine because the engine's initializer takes its path. Members are
    // destroyed in reverse order, so the folder also outlives the engine.
    TestFolder m_folder;
    engine::Engine m_engine{{true, m_folder.path()}};
};

TEST_F(DataTest, WritesTheDocumentedSavedGameFormat) {
    Main main;
    main.m_coins = 120;
    main.m_levels = {{0}, {1}};
    main.m_chests = {3};
    const Data data(main, Skin{}, Settings{1.0f, 0.5f, 2.0f, true, true, true, true});

    ASSERT_TRUE(SaveUtils::InternalSaveJson("data.bin", data));
    // The comparison is on the exact text, so member order, the absence of spaces and number forms
    // such as 1.0 are part of the format. The empty strings of Skin{} are expected as null, not as
    // "".
    EXPECT_EQ(
        engine::TextFile::Read(m_folder / "data.bin").value_or(""),
        R"({"main":{"coins":120,"unlocked_levels":[{"id":0},{"id":1}],"unlocked_chests":[3],)"
        R"("unlocked_skin":{"head":[],"body":[],"legs":[],"trail":[]},"unlocked_shop":{"items":[]}},)"
        R"("skin":{"head":null,"body":null,"legs":null,"trail":null},)"
        R"("settings":{"sound":1.0,"music":0.5,"controls_scale":2.0,"enable_blood":true,)"
        R"("enable_effects":true,"enable_skin_effects":true,"enable_ads":true,"movement_assist":false}})");
}

TEST_F(DataTest, SavedGameReadsBackEqual) {
    Data data = TemplateData();
    Settings settings = data.Settings();
    // 0.3 has no exact float value: widened to double it would print as 0.30000001192092896, so
    // this value shows whether the float is written as a float.
    settings.m_sound = 0.3f;
    data.SetSettings(settings);
    ASSERT_TRUE(SaveUtils::InternalSaveJson("data.bin", data));
    EXPECT_EQ(SaveUtils::PopulateJson("data.bin", Data{}), data);
    EXPECT_NE(engine::TextFile::Read(m_folder / "data.bin").value_or("").find(R"("sound":0.3,)"),
              std::string::npos)
        << "floats are written in their shortest form";
}

TEST_F(DataTest, PresentTopLevelMemberReplacesItsDefaultAsAWhole) {
    const Data data = Overlaid(R"({"settings":{"sound":0.3}})");
    EXPECT_EQ(data.Main(), TemplateData().Main());
    EXPECT_EQ(data.Skin(), TemplateData().Skin());
    // Sound alone was given, so the template's 0.5, 2.0 and true values are gone: members not
    // named fall to zero or false.
    EXPECT_EQ(data.Settings(), (Settings{0.3f, 0.0f, 0.0f, false, false, false, false}));
}

TEST_F(DataTest, MembersInAnyOrderAndUnknownMembersAreAccepted) {
    const Data data = Overlaid(R"({"future":1,"skin":{"trail":"sparks","head":null},)"
                               R"("main":{"unlocked_chests":[4],"coins":7,"extra":[1,2]}})");
    EXPECT_EQ(data.Main().m_coins, 7);
    EXPECT_EQ(data.Main().m_chests, std::vector<int>{4});
    EXPECT_TRUE(data.Main().m_levels.empty()) << "a present main without its lists has empty lists";
    EXPECT_TRUE(data.Main().m_unlockedSkin.m_heads.empty());
    EXPECT_TRUE(data.Main().m_unlockedShop.m_items.empty());
    EXPECT_EQ(data.Skin(), (Skin{"", "", "", "sparks"}));
    EXPECT_EQ(data.Settings(), TemplateData().Settings());
}

TEST_F(DataTest, ValueOfTheWrongTypeIsLoggedAndKeepsTheDefaultOfThatFieldOnly) {
    struct Case {
        const char* text;
        const char* loggedPath;
        std::function<void(const Data&)> check;
    };
    const Data defaults = TemplateData();
    // For coins, a number beyond the range of a 32-bit int, such as 1e12, and a fraction, such as
    // 2.5, count as wrong and leave the template's 40.
    const std::vector<Case> cases{
        {R"({"main":{"coins":"lots","unlocked_chests":[1]}})", "main.coins",
         [&](const Data& d) {
             EXPECT_EQ(d.Main().m_coins, defaults.Main().m_coins);
             EXPECT_EQ(d.Main().m_chests, std::vector<int>{1});
         }},
        {R"({"main":{"coins":1e12}})", "main.coins", [&](const Data& d) { EXPECT_EQ(d.Main().m_coins, 40); }},
        {R"({"main":{"coins":2.5}})", "main.coins", [&](const Data& d) { EXPECT_EQ(d.Main().m_coins, 40); }},
        {R"({"main":{"unlocked_levels":[{"id":2},"x",{"id":"y"},{"id":3}]}})", "main.unlocked_levels[1]",
         [](const Data& d) {
             // Wrong elements are dropped and the rest close up, leaving ids 2 and 3. The
             // template's list is not brought back, since the value itself was a list.
             EXPECT_EQ(d.Main().m_levels, (std::vector<LevelData>{{2}, {3}}));
         }},
        {R"({"main":{"unlocked_chests":5}})", "main.unlocked_chests",
         [&](const Data& d) { EXPECT_EQ(d.Main().m_chests, defaults.Main().m_chests); }},
        {R"({"main":{"unlocked_skin":{"head":["cap",7,null],"body":"x"}}})", "main.unlocked_skin.head[1]",
         [&](const Data& d) {
             EXPECT_EQ(d.Main().m_unlockedSkin.m_heads, std::vector<std::string>{"cap"});
             EXPECT_EQ(d.Main().m_unlockedSkin.m_bodies, defaults.Main().m_unlockedSkin.m_bodies);
         }},
        {R"({"skin":[],"settings":{"sound":"loud","music":0.2,"enable_blood":1}})", "settings.sound",
         [&](const Data& d) {
             EXPECT_EQ(d.Skin(), defaults.Skin());
             EXPECT_FLOAT_EQ(d.Settings().m_sound, 1.0f);
             EXPECT_FLOAT_EQ(d.Settings().m_music, 0.2f);
             // The number 1 is not taken as a boolean, so blood stays at the template's true; ads
             // is missing from a present settings and becomes false.
             EXPECT_TRUE(d.Settings().m_blood);
             EXPECT_FALSE(d.Settings().m_ads);
         }},
        {R"({"settings":{"movement_assist":"on","enable_blood":true}})", "settings.movement_assist",
         [](const Data& d) {
             EXPECT_FALSE(d.Settings().m_movementAssist);
             EXPECT_TRUE(d.Settings().m_blood);
         }},
        {R"({"main":null})", "data.bin:", [&](const Data& d) { EXPECT_EQ(d.Main(), defaults.Main()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Opened anew for each case and before the overlay runs, so an error logged by an earlier
        // case cannot satisfy this one.
        engine::CaptureLogSink::Scope capture;
        c.check(Overlaid(c.text));
        EXPECT_TRUE(capture->Contains(LogLevel::Error, c.loggedPath));
    }
}

TEST_F(DataTest, IntegralFloatsAreReadAsIntegers) {
    engine::CaptureLogSink::Scope capture;
    EXPECT_EQ(Overlaid(R"({"main":{"coins":12.0}})").Main().m_coins, 12);
    EXPECT_EQ(capture->Count(LogLevel::Error), 0);
}

TEST_F(DataTest, UnlockItemOfAnOwnedItemWarnsAndChangesNothing) {
    Data data = TemplateData();
    engine::CaptureLogSink::Scope capture;
    EXPECT_TRUE(data.UnlockItem("springs"));
    EXPECT_FALSE(data.UnlockItem("springs"));
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "Data::ShopData already contains itemsprings"));
    EXPECT_EQ(data.Main().m_unlockedShop.m_items, (std::vector<std::string>{"lanterns", "springs"}));
    EXPECT_TRUE(data.ContainsItem("springs"));
}

TEST_F(DataTest, LookupsFindUnlockedLevelsAndOpenedChests) {
    const Data data = TemplateData();
    EXPECT_EQ(data.FindLevelDataById(0), LevelData{0});
    EXPECT_EQ(data.FindLevelDataById(1), std::nullopt);
    EXPECT_TRUE(data.IsChestWasOpened(9));
    EXPECT_FALSE(data.IsChestWasOpened(1));
}

} // namespace
