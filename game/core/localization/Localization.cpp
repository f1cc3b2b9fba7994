/*
 * Turns the JSON text of a language file into a tree of nodes and answers dotted-path lookups in
 * it. Parse checks the root object, then ReadNodes and ReadNode call each other down the levels to
 * build the tree. The public lookups share Find, which walks one level per segment and reports the
 * node, the list searched last or the segment that failed.
 */
#include "game/core/localization/Localization.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

// For "ui.dialog" the first pass finds "ui" in the root list and moves to its children; the second
// finds "dialog" there and ends. Keys must match exactly, and the first of several equal keys
// wins. An empty path or a trailing dot looks for a node whose key is empty.
Localization::Walk Localization::Find(std::string_view keyPath) const {
    Walk walk;
    walk.list = &nodes;
    std::size_t begin = 0;
    while (true) {
        const std::size_t dot = keyPath.find('.', begin);
        const std::string_view segment =
            keyPath.substr(begin, dot == std::string_view::npos ? dot : dot - begin);
        const auto found = std::find_if(walk.list->begin(), walk.list->end(),
                                        [segment](const Node& node) { return node.key == segment; });
        if (found == walk.list->end()) {
            // This is a view into the caller's path, so it is usable only while that text lives.
            walk.missingSegment = segment;
            walk.node = nullptr;
            // Only a miss at the last segment leaves the list it was looked up in.
            if (dot != std::string_view::npos) {
                walk.list = nullptr;
            }
            return walk;
        }
        if (dot == std::string_view::npos) {
            walk.node = &*found;
            return walk;
        }
        walk.list = &found->nodes;
        begin = dot + 1;
    }
}

std::string Localization::GetTextByKey(std::string_view keyPath) const {
    const Walk walk = Find(keyPath);
    if (walk.node != nullptr) {
        return walk.node->value;
    }
    const std::string segment(walk.missingSegment);
    engine::Log::Error("LocalizationManager::Node '" + segment + "' not found!");
    return "Node '" + segment + "' not found!";
}

const Localization::Node* Localization::GetNodeByKey(std::string_view keyPath) const {
    return Find(keyPath).node;
}

const std::vector<Localization::Node>* Localization::GetAvailableNodesByKey(std::string_view keyPath) const {
    return Find(keyPath).list;
}

namespace {

// Declared ahead because ReadNode and ReadNodes call each other.
std::vector<Localization::Node> ReadNodes(const JsonRecordReader& reader, int depth);

Localization::Node ReadNode(const JsonRecordReader& reader, int depth) {
    Localization::Node node;
    node.key = reader.String("key", {});
    node.value = reader.String("value", {});
    if (reader.Has("expand")) {
        node.expand = reader.Bool("expand", true);
    }
    node.nodes = ReadNodes(reader, depth + 1);
    return node;
}

std::vector<Localization::Node> ReadNodes(const JsonRecordReader& reader, int depth) {
    // Bounds the recursion: a list at level 32 is still read, one at level 33 is dropped. The
    // error is logged only if the member exists, so a plain leaf at level 32 stays silent.
    if (depth > Localization::MAX_DEPTH) {
        if (reader.Has("nodes")) {
            engine::Log::Error(reader.where() + ".nodes is nested deeper than " +
                               std::to_string(Localization::MAX_DEPTH) + " levels and is left out");
        }
        return {};
    }
    return reader.ObjectList<Localization::Node>(
        "nodes", {}, [depth](const JsonRecordReader& child) { return ReadNode(child, depth); });
}

SystemLanguage ReadLanguage(const nlohmann::json& root, const std::string& where) {
    const auto member = root.find("language");
    if (member == root.end()) {
        return SystemLanguage::English;
    }
    std::optional<SystemLanguage> language;
    // A number is taken as a position in the language name table, so 10 and "English" mean the
    // same.
    if (member->is_number_integer()) {
        language = SystemLanguageFromValue(member->get<long long>());
    } else if (member->is_string()) {
        language = SystemLanguageFromName(member->get<std::string>());
    }
    if (!language) {
        JsonRecordReader::LogWrongType(where + "language", *member, "a language");
        return SystemLanguage::English;
    }
    return *language;
}

} // namespace

engine::ReadResult<Localization> Localization::Parse(std::string_view text, const std::string& file) {
    engine::ReadResult<nlohmann::json> root = engine::JsonReader::ParseObject(text, file);
    if (!root) {
        return root.error();
    }
    const std::string where = file + ":";
    Localization localization;
    localization.language = ReadLanguage(*root, where);
    localization.nodes = ReadNodes(JsonRecordReader(*root, where), 1);
    return localization;
}
