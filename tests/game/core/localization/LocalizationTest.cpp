/*
 * Checks a localization tree read from JSON, in which a dotted path names one node per level.
 * Parsing gives either a tree or an error with a printable line; damaged members inside a readable
 * file are logged and replaced by defaults instead. The lookups then walk the node lists from the
 * root, and the tests compare the text, the node or the list they end at.
 */
#include "game/core/localization/Localization.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LogLevel;

// Holds the awkward cases on purpose: two sibling nodes with the key "ok", two keys that differ in
// case alone, and a node whose key is empty.
const char* const TREE = R"({"language":30,"nodes":[
  {"key":"ui","value":"","nodes":[
    {"key":"title","value":"Zet"},
    {"key":"dialog","value":"dialogs","nodes":[{"key":"ok","value":"OK"},{"key":"ok","value":"second"}]}]},
  {"key":"Ui","value":"other case"},
  {"key":"","value":"","nodes":[{"key":"x","value":"under an empty key"}]}]})";

// Gives an empty tree after reporting a failed parse, so the calling test runs on without reading
// a missing result. The error line is built when the expectation fails and not otherwise.
Localization Parsed(const std::string& text) {
    engine::ReadResult<Localization> localization = Localization::Parse(text, "Localization/Test");
    EXPECT_TRUE(localization.has_value()) << localization.error().Line();
    return localization ? *localization : Localization{};
}

TEST(Localization, DottedPathWalksOneNodeListPerSegment) {
    const Localization tree = Parsed(TREE);
    EXPECT_EQ(tree.language, SystemLanguage::Russian);
    EXPECT_EQ(tree.GetTextByKey("ui.title"), "Zet");
    EXPECT_EQ(tree.GetTextByKey("ui.dialog"), "dialogs");
    EXPECT_EQ(tree.GetTextByKey("ui.dialog.ok"), "OK") << "the first node with the key wins";
    EXPECT_EQ(tree.GetTextByKey("Ui"), "other case") << "keys are case-sensitive";
    EXPECT_EQ(tree.GetTextByKey(".x"), "under an empty key");
}

TEST(Localization, MissingSegmentGivesTheNotFoundTextAndAnError) {
    const Localization tree = Parsed(TREE);
    struct Case {
        const char* path;
        const char* segment;
    };
    // The segment named is the first one that fails: "menu" is missing at the root, so "title" is
    // never looked up. In "ui..ok" the empty segment is sought among the children of "ui", and the
    // node with the empty key is at the root.
    for (const Case c : {Case{"ui.title.b", "b"}, Case{"menu.title", "menu"},
                         Case{"ui.dialog.cancel", "cancel"}, Case{"ui..ok", ""}}) {
        engine::CaptureLogSink::Scope capture;
        EXPECT_EQ(tree.GetTextByKey(c.path), "Node '" + std::string(c.segment) + "' not found!") << c.path;
        EXPECT_TRUE(capture->Contains(LogLevel::Error, "LocalizationManager::Node '" +
                                                           std::string(c.segment) + "' not found!"));
    }
}

TEST(Localization, NodeLookupsReturnTheNodeOrTheListItIsLookedUpIn) {
    const Localization tree = Parsed(TREE);
    ASSERT_NE(tree.GetNodeByKey("ui.dialog"), nullptr);
    EXPECT_EQ(tree.GetNodeByKey("ui.dialog")->nodes.size(), 2u);
    EXPECT_EQ(tree.GetNodeByKey("ui.missing"), nullptr);
    EXPECT_EQ(tree.GetAvailableNodesByKey("ui"), &tree.nodes);
    // The last segment need not exist, because the result is the list it would be in; a missing
    // parent gives null. Comparing addresses shows that the list belongs to the tree and is no
    // copy.
    EXPECT_EQ(tree.GetAvailableNodesByKey("ui.missing"), &tree.GetNodeByKey("ui")->nodes);
    EXPECT_EQ(tree.GetAvailableNodesByKey("nope.missing"), nullptr);
}

TEST(Localization, BrokenFilesAreRefusedAndDamagedMembersReadAsDefaults) {
    const engine::ReadResult<Localization> truncated = Localization::Parse(R"({"nodes":[{"key":"a")", "x");
    ASSERT_FALSE(truncated.has_value());
    // The text is 20 characters long, so column 21 is the place just past its end.
    EXPECT_EQ(truncated.error().Line(), "x is not valid JSON (line 1, column 21)");
    const engine::ReadResult<Localization> list = Localization::Parse("[1]", "x");
    ASSERT_FALSE(list.has_value());
    EXPECT_EQ(list.error().Line(), "x holds array instead of a JSON object");

    engine::CaptureLogSink::Scope capture;
    const Localization tree = Parsed(
        R"({"language":"Martian","nodes":[{"key":5,"value":"v"},7,{"key":"k","value":["x"],"expand":false}]})");
    EXPECT_EQ(tree.language, SystemLanguage::English);
    // The bare 7 is left out and not replaced by an empty node, so the node "k" moves up to index
    // 1.
    ASSERT_EQ(tree.nodes.size(), 2u);
    EXPECT_EQ(tree.nodes[0].key, "");
    EXPECT_EQ(tree.nodes[1].value, "");
    EXPECT_FALSE(tree.nodes[1].expand);
    EXPECT_TRUE(tree.nodes[0].expand);
    // One error each for the language, the numeric key, the 7 and the array given as a value. The
    // missing "expand" of the first node is no error and reads as true.
    EXPECT_EQ(capture->Count(LogLevel::Error), 4);
}

TEST(Localization, NodesNestedTooDeepAreLeftOut) {
    std::string text = R"({"nodes":)";
    const int depth = Localization::MAX_DEPTH + 5;
    for (int i = 0; i < depth; ++i) {
        text += R"([{"key":"k","value":"v","nodes":)";
    }
    text += "[]";
    for (int i = 0; i < depth; ++i) {
        text += "}]";
    }
    text += "}";
    engine::CaptureLogSink::Scope capture;
    const Localization tree = Parsed(text);
    std::string path = "k";
    // Starting from one "k", the loop adds MAX_DEPTH - 1 more, so the path names the deepest node
    // that is kept; one more segment leads to nothing.
    for (int i = 1; i < Localization::MAX_DEPTH; ++i) {
        path += ".k";
    }
    EXPECT_NE(tree.GetNodeByKey(path), nullptr);
    EXPECT_EQ(tree.GetNodeByKey(path + ".k"), nullptr);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "nested deeper than"));
}

} // namespace
