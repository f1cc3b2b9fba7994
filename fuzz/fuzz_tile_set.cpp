// Fuzzes the reader of tile-set manifests: any bytes must give a set (or a refusal) with logged
// errors, never a crash; every brush of the set must choose, for every neighbourhood, no tile or a
// tile it names.

#include "engine/core/JsonReader.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ReadResult<nlohmann::json> manifest = engine::JsonReader::ParseObject(text, "fuzz");
    if (!manifest) {
        return 0;
    }
    const auto set = engine::TileSet::FromManifest(*manifest, "fuzz");
    for (int id = 1; id <= engine::TileData::MAX_BRUSH_ID; ++id) {
        const engine::TileBrush* brush = set->FindBrush(id);
        if (brush == nullptr) {
            continue;
        }
        for (int neighbours = 0; neighbours < 256; ++neighbours) {
            const std::uint16_t tile = brush->Choose(static_cast<std::uint8_t>(neighbours));
            if (tile != engine::TileData::NO_TILE &&
                std::ranges::find(brush->tiles(), tile) == brush->tiles().end()) {
                __builtin_trap();
            }
        }
        if (set->FindBrush(brush->name()) == nullptr) {
            __builtin_trap();
        }
    }
    return 0;
}
