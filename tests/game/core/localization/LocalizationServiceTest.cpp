/*
 * Checks the path of a text from CSV lines to labels on screen. The lines are split into a grid,
 * the service turns the grid into a table from key to text for the chosen language, and the widget
 * puts the text for its key on the displays of its object. The service is one shared instance and
 * the language is kept in the engine settings, so the fixture sets the language before a test body
 * asks for the service.
 */
#include "game/core/localization/LocalizationService.hpp"
#include "game/core/localization/UILocalization.hpp"

#include "tests/game/core/GameCoreFixture.hpp"
#include "tests/support/AssetsOverride.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Settings.hpp"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;
using Kelp::Localization::CSVReader;
using Kelp::Localization::LocalizationService;
using Kelp::Localization::UILocalization;

class LocalizationServiceTest : public GameCoreFixture {
protected:
    LocalizationServiceTest() { engine::Settings::SetString("localization", "English"); }
};

TEST(LocalizationServiceTable, FirstNonEmptyTextOfARowWinsAndRepeatsAreLogged) {
    engine::CaptureLogSink::Scope capture;
    const auto library = LocalizationService::ParseLocalizeFile(
        CSVReader::SplitCsvGrid("key,text\nthree,one,two,three\nlate,,second\n,orphan\nthree,again\n"));
    EXPECT_EQ(library.at("three"), "one");
    EXPECT_EQ(library.at("late"), "second");
    EXPECT_EQ(library.count(""), 0u);
    EXPECT_EQ(library.count("key"), 0u) << "the header line is skipped";
    // Row "three" stores "one" and reports "two" and "three" as repeats; the last row reports
    // "again", which makes three errors.
    EXPECT_EQ(capture->Count(LogLevel::Error, "Key three already exist"), 3);
}

TEST_F(LocalizationServiceTest, LooksKeysUpInTheLanguageTable) {
    LocalizationService* service = LocalizationService::Instance();
    EXPECT_EQ(service->Localization(), "English");
    EXPECT_EQ(service->GetTextByKey("text_saved"), "The game was saved to the cloud.");
    EXPECT_EQ(service->GetTextByKey(""), "[EMPTY]");
    EXPECT_EQ(service->GetTextByKeyWithLocalize("text_saved", ""), "[EMPTY]");
    EXPECT_EQ(service->GetTextByKey("nope"), "[ERROR KEY nope]");

    int changes = 0;
    const auto changing = service->OnChangeLocalization.Add([&changes] { ++changes; });
    service->Localization("Russian");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(service->GetTextByKey("text_loaded"), "Игра загружена из облака.");
    EXPECT_EQ(engine::Settings::GetString("localization"), "Russian");
    EXPECT_EQ(service->GetLocalizations(), *service->GetLocalizationKeys());
}

TEST_F(LocalizationServiceTest, BothLanguagesHoldTheSameKeysWithoutRepeats) {
    // Opened before the service is asked for, so that errors logged while the tables are read are
    // counted, repeated keys among them.
    engine::CaptureLogSink::Scope capture;
    LocalizationService* service = LocalizationService::Instance();
    const std::vector<std::string> english = service->GetLocalizations();
    service->Localization("Russian");
    // Vectors compare element by element, so both tables must list their keys in the same order
    // too.
    EXPECT_EQ(service->GetLocalizations(), english);
    EXPECT_EQ(capture->Count(LogLevel::Error), 0);
    for (const char* key : {"text_saved", "text_loaded"}) {
        EXPECT_NE(std::find(english.begin(), english.end(), key), english.end()) << key;
    }
}

TEST_F(LocalizationServiceTest, LanguageWithoutATableFallsBackToEnglishAsAWhole) {
    LocalizationService* service = LocalizationService::Instance();
    engine::CaptureLogSink::Scope capture;
    service->Localization("Klingon");
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "no table for Klingon"));
    EXPECT_EQ(service->Localization(), "English");
    EXPECT_EQ(service->GetTextByKey("text_saved"), "The game was saved to the cloud.");
    // The fallback replaces the stored setting as well, so the unknown name does not stay there.
    EXPECT_EQ(engine::Settings::GetString("localization"), "English");
    EXPECT_EQ(service->GetLocalizationKeys().has_value(), true);
}

TEST_F(LocalizationServiceTest, WidgetShowsTextsOnBothDisplaysAndMarksMissingKeysRed) {
    const AssetsOverride assets(m_folder / "assets");
    assets.Write("Localization/English.csv",
                 "key,text\nmulti,First line\\nsecond line\nbroken,\"never closed\nafter,still read\n");
    engine::CaptureLogSink::Scope capture;
    engine::GameObject& object = engine::GameObject::Create("label");
    auto& ui = object.AddComponent<engine::ui::Text>();
    auto& mesh = object.AddComponent<engine::TextMesh>();
    auto& widget = object.AddComponent<UILocalization>();
    widget.Key("multi");
    m_engine->RunFrame(0.02f);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "line 3 has an unbalanced quote"));
    EXPECT_EQ(ui.text(), "First line\nsecond line");
    EXPECT_EQ(mesh.text(), "First line\nsecond line");
    EXPECT_EQ(ui.color(), engine::Color::white()) << "a found key leaves the colour alone";

    // No frame runs from here on, so a new key has to reach both displays within the call that
    // sets it.
    widget.Key("after");
    EXPECT_EQ(ui.text(), "still read");
    widget.Key("absent");
    EXPECT_EQ(ui.text(), "[ERROR KEY absent]");
    EXPECT_EQ(ui.color(), UILocalization::MISSING_TEXT_COLOR);
    EXPECT_EQ(mesh.color(), UILocalization::MISSING_TEXT_COLOR);
    widget.Key("");
    EXPECT_EQ(mesh.text(), "[EMPTY]");
}

TEST_F(LocalizationServiceTest, WidgetFollowsLanguageChanges) {
    engine::GameObject& object = engine::GameObject::Create("label");
    auto& ui = object.AddComponent<engine::ui::Text>();
    object.AddComponent<UILocalization>().Key("text_saved");
    m_engine->RunFrame(0.02f);
    LocalizationService::Instance()->Localization("Russian");
    // Checked without another frame: the widget has to change its text during the language switch
    // itself.
    EXPECT_EQ(ui.text(), "Игра сохранена в облаке.");
}

TEST(UILocalizationText, BackslashNBecomesALineBreak) {
    // In the raw string the second pair of backslashes is no escape: the first stays as it is and
    // the next joins the "n" to make the break. The lone backslash at the end is kept.
    EXPECT_EQ(UILocalization::ParceText(R"(a\nb\\nc\)"), "a\nb\\\nc\\");
}

} // namespace
