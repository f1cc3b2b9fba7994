/*
 * Checks the language files against each other and against the catalogues. LanguageFile loads and
 * parses one file, failing the test on a missing file, a parse error or a logged error. One test
 * flattens both trees into sets of dotted paths and compares them; the other collects the text
 * keys of the rewards and shop catalogues and looks each up in both languages.
 */
#include "game/core/data/JsonAsset.hpp"
#include "game/core/data/RewardViewData.hpp"
#include "game/core/data/ShopViewData.hpp"
#include "game/core/localization/Localization.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Resources.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

Localization LanguageFile(const std::string& name) {
    const std::optional<engine::TextAsset> asset =
        engine::Resources::LoadText("Localization/" + name + ".json");
    EXPECT_TRUE(asset.has_value()) << name;
    engine::CaptureLogSink::Scope capture;
    engine::ReadResult<Localization> tree = Localization::Parse(asset ? asset->text : "", name);
    EXPECT_TRUE(tree.has_value()) << tree.error().Line();
    EXPECT_EQ(capture->Count(engine::LogLevel::Error), 0) << name;
    // After a failed parse an empty tree is returned, so the caller goes on and reports its own
    // failures instead of reading a missing result.
    return tree ? *tree : Localization{};
}

void CollectLeafPaths(const std::vector<Localization::Node>& nodes, const std::string& prefix,
                      std::set<std::string>& paths) {
    for (const Localization::Node& node : nodes) {
        const std::string path = prefix.empty() ? node.key : prefix + "." + node.key;
        // A node without children counts as a leaf and must carry text, so an empty group fails
        // here too. A group's own value is not looked at.
        if (node.nodes.empty()) {
            EXPECT_FALSE(node.value.empty()) << path << " has no text";
            EXPECT_TRUE(paths.insert(path).second) << path << " appears twice";
        } else {
            CollectLeafPaths(node.nodes, path, paths);
        }
    }
}

TEST(LanguageFiles, EnglishAndRussianHoldTheSameKeys) {
    const Localization english = LanguageFile("English");
    const Localization russian = LanguageFile("Russian");
    EXPECT_EQ(english.language, SystemLanguage::English);
    EXPECT_EQ(russian.language, SystemLanguage::Russian);
    std::set<std::string> englishPaths;
    std::set<std::string> russianPaths;
    CollectLeafPaths(english.nodes, "", englishPaths);
    CollectLeafPaths(russian.nodes, "", russianPaths);
    EXPECT_EQ(englishPaths, russianPaths);
}

TEST(LanguageFiles, EveryCatalogueKeyHasItsTextInBothLanguages) {
    const auto rewards = JsonAsset::LoadRecord<RewardViewData>("catalogues/rewards");
    const auto shop = JsonAsset::LoadRecord<ShopViewData>("catalogues/shop");
    std::vector<std::string> keys{rewards.m_coinNameKey, rewards.m_headNameKey, rewards.m_bodyNameKey,
                                  rewards.m_legsNameKey};
    for (const RewardItemData& item : rewards.m_items) {
        keys.push_back(item.m_nameKey);
    }
    for (const ShopItemData& item : shop.m_items) {
        keys.push_back(item.m_nameKey);
        keys.push_back(item.m_descriptionKey);
    }
    for (const char* language : {"English", "Russian"}) {
        const Localization tree = LanguageFile(language);
        for (const std::string& key : keys) {
            // The null test has to come first: a key absent from the tree is expected as a null
            // pointer, which must not be read through.
            const Localization::Node* node = tree.GetNodeByKey(key);
            EXPECT_TRUE(node != nullptr && !node->value.empty()) << language << " lacks " << key;
        }
    }
}

} // namespace
