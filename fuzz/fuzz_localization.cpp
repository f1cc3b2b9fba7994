// Fuzzes the readers of the language files: the JSON node tree with its key-path walk, and the CSV
// key tables. Any bytes must give a tree or a table (or a refusal) with logged errors, never a crash.

#include "game/core/localization/CSVReader.hpp"
#include "game/core/localization/Localization.hpp"
#include "game/core/localization/LocalizationService.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);

    if (const engine::ReadResult<Localization> tree = Localization::Parse(text, "fuzz")) {
        // The chain of first nodes is always found by its path, as long as no key holds a dot.
        std::string path;
        bool first = true;
        for (const Localization::Node* node = tree->nodes.empty() ? nullptr : &tree->nodes.front();
             node != nullptr && node->key.find('.') == std::string::npos;
             node = node->nodes.empty() ? nullptr : &node->nodes.front()) {
            path += (first ? "" : ".") + node->key;
            first = false;
            if (tree->GetNodeByKey(path) != node || tree->GetAvailableNodesByKey(path) == nullptr) {
                __builtin_trap();
            }
        }
        tree->GetTextByKey(text.substr(0, 64));
    }

    const Kelp::Localization::CsvGrid grid = Kelp::Localization::CSVReader::SplitCsvGrid(text);
    Kelp::Localization::LocalizationService::ParseLocalizeFile(grid);
    return 0;
}
