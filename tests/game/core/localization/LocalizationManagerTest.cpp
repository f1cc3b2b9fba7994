/*
 * Covers the choice of language and its effect on live texts. The manager takes its first language
 * from the stored "localization" setting, so tests that need one set it before asking for
 * Instance(). Given an argument, Language switches, stores the choice and refreshes the texts;
 * without one it reports the current language. When a language file is missing or broken, an error
 * is logged and English takes over; with no English either, lookups return a not-found text.
 */
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/localization/LocalizationText.hpp"
#include "game/core/localization/LocalizationTextMesh.hpp"

#include "tests/game/core/GameCoreFixture.hpp"
#include "tests/support/AssetsOverride.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Settings.hpp"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;

class LocalizationManagerTest : public GameCoreFixture {
protected:
    // An object with a text display and a localization component showing `key`.
    template <class Localized, class Display> Display& Labelled(const std::string& key) {
        // The display is added before the localization component that writes to it; the last test
        // shows the error logged when there is none. The key doubles as the object's name.
        engine::GameObject& object = engine::GameObject::Create(key);
        Display& display = object.AddComponent<Display>();
        object.AddComponent<Localized>().setKey(key);
        return display;
    }
};

TEST_F(LocalizationManagerTest, StartsInTheStoredLanguage) {
    engine::Settings::SetString("localization", "Russian");
    LocalizationManager* manager = LocalizationManager::Instance();
    EXPECT_EQ(manager->Language(), SystemLanguage::Russian);
    EXPECT_EQ(manager->LocalizationFilePath(), "Localization/Russian");
    EXPECT_EQ(manager->GetTextByKey("ui.dialog.chest.rewards.cap"), "Кепка");
}

TEST_F(LocalizationManagerTest, StoredValueThatIsNoLanguageSelectsEnglish) {
    engine::Settings::SetString("localization", "Klingon");
    EXPECT_EQ(LocalizationManager::Instance()->Language(), SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::Instance()->GetTextByKey("ui.dialog.chest.rewards.cap"), "Cap");
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageRefreshesEveryLiveTextOnce) {
    auto& title = Labelled<LocalizationText, engine::ui::Text>("ui.dialog.settings.title");
    auto& sign = Labelled<LocalizationTextMesh, engine::TextMesh>("ui.dialog.shop.title");
    // The first texts are read after a frame has run, but those below directly after the language
    // call, so a change has to reach live texts without waiting for a frame.
    m_engine->RunFrame(0.02f);
    EXPECT_EQ(title.text(), "Settings");
    EXPECT_EQ(sign.text(), "Shop");

    LocalizationManager* manager = LocalizationManager::Instance();
    int changes = 0;
    const auto changing = manager->LocalizationChanged.Add([&changes] { ++changes; });
    manager->Language(SystemLanguage::Russian);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(title.text(), "Настройки");
    EXPECT_EQ(sign.text(), "Магазин");
    EXPECT_EQ(engine::Settings::GetString("localization"), "Russian");

    // Once its object is destroyed, the title must drop out of the refresh. Its reference is not
    // used after this point, and the sign shows that a remaining text is still updated.
    engine::Destroy(title.gameObject());
    m_engine->RunFrame(0.02f);
    manager->Language(SystemLanguage::English);
    EXPECT_EQ(sign.text(), "Shop");
}

TEST_F(LocalizationManagerTest, LanguageWithoutAFileFallsBackToEnglish) {
    LocalizationManager* manager = LocalizationManager::Instance();
    engine::CaptureLogSink::Scope capture;
    manager->Language(SystemLanguage::French);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "LocalizationManager::LocalizationAsset not found!"));
    EXPECT_EQ(manager->Language(), SystemLanguage::English);
    EXPECT_EQ(manager->GetTextByKey("ui.common.ok"), "OK");
}

TEST_F(LocalizationManagerTest, BrokenLanguageFileIsLoggedAndEnglishIsUsed) {
    // English is replaced as well, so the fallback reads a known file and "Hello" can come from
    // nowhere else.
    const AssetsOverride assets(m_folder / "assets");
    assets.Write("Localization/English.json", R"({"nodes":[{"key":"hello","value":"Hello"}]})");
    assets.Write("Localization/Russian.json", R"({"nodes":[{"key":"hello","value":)");
    engine::Settings::SetString("localization", "Russian");
    engine::CaptureLogSink::Scope capture;
    LocalizationManager* manager = LocalizationManager::Instance();
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Localization/Russian is not valid JSON"));
    EXPECT_EQ(manager->Language(), SystemLanguage::English);
    EXPECT_EQ(manager->GetTextByKey("hello"), "Hello");
}

TEST_F(LocalizationManagerTest, WithNoReadableFileEveryLookupShowsItsNotFoundText) {
    // Nothing is written to the override, so even the English file is out of reach. The text
    // returned below names ui, the first part of the dotted key, because the lookup already fails
    // there.
    const AssetsOverride assets(m_folder / "assets");
    engine::CaptureLogSink::Scope capture;
    EXPECT_EQ(LocalizationManager::Instance()->GetTextByKey("ui.common.ok"), "Node 'ui' not found!");
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "LocalizationManager::LocalizationAsset not found!"));
}

TEST_F(LocalizationManagerTest, TextWithoutItsDisplayReportsTheMissingCompanion) {
    engine::CaptureLogSink::Scope capture;
    engine::GameObject::Create("bare").AddComponent<LocalizationText>().setKey("ui.common.ok");
    m_engine->RunFrame(0.02f);
    // The two halves of the message are checked separately because the type name stands between
    // them.
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Ожидается компонент типа "));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, ", но он отсутствует"));
}

} // namespace
