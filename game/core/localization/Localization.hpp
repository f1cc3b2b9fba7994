#pragma once
// One language's texts as a tree of keyed nodes, read from a language file
// {"language": ..., "nodes": [{"key", "value", "nodes": [...], "expand"}]}. A dotted key path
// ("ui.dialog.chest.rewards.cap") names one node per level.

#include "game/core/localization/SystemLanguage.hpp"

#include "engine/core/ReadResult.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonRecordReader;

class Localization {
public:
    struct Node {
        std::string key;
        std::string value;
        std::vector<Node> nodes;
        // Used only by editing tools.
        bool expand = true;
    };

    SystemLanguage language = SystemLanguage::English;
    std::vector<Node> nodes;

    // The text of the node the path names. When a segment is missing, an error is logged and the
    // visible text "Node '<segment>' not found!" is returned instead.
    std::string GetTextByKey(std::string_view keyPath) const;
    // The node the path names, or nullptr when a segment is missing.
    const Node* GetNodeByKey(std::string_view keyPath) const;
    // The list the path's last segment is looked up in (the root list for a one-segment path), or
    // nullptr when an earlier segment is missing.
    const std::vector<Node>* GetAvailableNodesByKey(std::string_view keyPath) const;

    // A tree from the text of the language file `file`; the error when the text is not a JSON
    // object. Damaged members are logged with their place ("<file>:nodes[2].key") and read as their
    // defaults; nodes nested deeper than MAX_DEPTH levels are left out.
    static engine::ReadResult<Localization> Parse(std::string_view text, const std::string& file);

    static constexpr int MAX_DEPTH = 32;

private:
    struct Walk {
        const std::vector<Node>* list = nullptr;
        const Node* node = nullptr;
        std::string_view missingSegment;
    };
    Walk Find(std::string_view keyPath) const;
};
