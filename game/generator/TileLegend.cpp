/*
 * Translates single characters into packed tile values, using names that a tile set manifest
 * defines. Read first indexes the manifest's brushes, carried templates and images by name, then
 * resolves the legend entries against those indexes. With repeats only the second stage on a copy,
 * so later entries can use the same names. Entries that resolve to nothing are logged and skipped.
 */
#include "game/generator/TileLegend.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/tilemap/TileData.hpp"

#include <nlohmann/json.hpp>

namespace {

// A tile id or brush id: a whole number below `limit`.
std::optional<int> Id(const nlohmann::json& object, const char* key, int limit) {
    const auto found = object.find(key);
    const std::optional<int> value =
        found == object.end() ? std::nullopt : engine::JsonReader::AsInt(*found, false);
    // The limit itself is refused: passing NO_TILE keeps that marker from being taken for a tile,
    // while brushes pass MAX_BRUSH_ID + 1 so that the highest id is accepted.
    return value && *value >= 0 && *value < limit ? value : std::nullopt;
}

using TileNames = std::map<std::string, std::uint16_t, std::less<>>;

// The tile the entry's `key` names through `names`, or none.
std::optional<std::uint16_t> NamedTile(const nlohmann::json& entry, const char* key, const TileNames& names) {
    const auto name = entry.find(key);
    if (name == entry.end() || !name->is_string()) {
        return std::nullopt;
    }
    const auto tile = names.find(name->get<std::string>());
    return tile == names.end() ? std::nullopt : std::optional(tile->second);
}

// Passes an absent tile straight through, so a failed name lookup can be handed in unchecked. A
// flipX that is not a boolean counts as not flipped.
std::optional<std::uint32_t> TileValue(const nlohmann::json& entry, std::optional<std::uint16_t> tile) {
    if (!tile) {
        return std::nullopt;
    }
    const auto flip = entry.find("flipX");
    const bool flipped = flip != entry.end() && flip->is_boolean() && flip->get<bool>();
    return engine::TileData::Tile(*tile, flipped ? engine::TileData::FLIPPED_HORIZONTALLY : 0).value;
}

// Resolves one entry by the first kind it has, in the order brush, carries, image, tile. An entry
// with both "carries" and "tile" uses the template alone, even if that name is unknown. Brush
// values take no flip.
std::optional<std::uint32_t> EntryValue(const TileLegend& legend, const nlohmann::json& entry,
                                        const TileNames& carriers, const TileNames& images) {
    if (entry.is_string() && entry.get<std::string>() == "empty") {
        return engine::TileData::EMPTY_VALUE;
    }
    if (!entry.is_object()) {
        return std::nullopt;
    }
    if (const auto brush = entry.find("brush"); brush != entry.end() && brush->is_string()) {
        if (const auto id = legend.BrushId(brush->get<std::string>())) {
            return engine::TileData::Brush(*id).value;
        }
        // An unknown brush name ends the search; it does not fall back to the entry's other keys.
        return std::nullopt;
    }
    if (entry.contains("carries")) {
        return TileValue(entry, NamedTile(entry, "carries", carriers));
    }
    if (entry.contains("image")) {
        return TileValue(entry, NamedTile(entry, "image", images));
    }
    const auto id = Id(entry, "tile", engine::TileData::NO_TILE);
    return TileValue(entry, id ? std::optional(static_cast<std::uint16_t>(*id)) : std::nullopt);
}

} // namespace

TileLegend TileLegend::Read(const nlohmann::json& legend, const nlohmann::json& tileSetManifest,
                            std::string_view where) {
    TileLegend result;
    const auto brushes = tileSetManifest.find("brushes");
    if (brushes != tileSetManifest.end() && brushes->is_array()) {
        for (const nlohmann::json& brush : *brushes) {
            const auto name = brush.find("name");
            const auto id = Id(brush, "id", engine::TileData::MAX_BRUSH_ID + 1);
            if (name != brush.end() && name->is_string() && id) {
                // emplace keeps the first brush listed under a name and ignores later ones.
                result.m_brushes.emplace(name->get<std::string>(), *id);
            }
        }
    }
    const auto tiles = tileSetManifest.find("tiles");
    if (tiles != tileSetManifest.end() && tiles->is_array()) {
        for (const nlohmann::json& tile : *tiles) {
            const auto id = Id(tile, "id", engine::TileData::NO_TILE);
            // One pass fills both indexes, so a tile with a template and an image can be found by
            // either. When several tiles share a name, the first one listed is used.
            for (const auto& [key, names] :
                 {std::pair{"carries", &result.m_carriers}, std::pair{"image", &result.m_images}}) {
                const auto name = tile.find(key);
                if (name != tile.end() && name->is_string() && id) {
                    names->emplace(name->get<std::string>(), static_cast<std::uint16_t>(*id));
                }
            }
        }
    }
    // Has to come after both indexes are filled, because entries are resolved to ids at once and
    // not looked up again later.
    result.ReadEntries(legend, where);
    return result;
}

void TileLegend::ReadEntries(const nlohmann::json& legend, std::string_view where) {
    if (!legend.is_object()) {
        return;
    }
    for (const auto& [key, entry] : legend.items()) {
        // The key is measured in bytes, so a character that takes several bytes in UTF-8 is
        // refused like a longer word.
        const std::optional<std::uint32_t> value =
            key.size() == 1 ? EntryValue(*this, entry, m_carriers, m_images) : std::nullopt;
        if (!value) {
            engine::Log::Error(
                std::string(where) + ": legend entry '" + key + "' (" + entry.dump() +
                ") names nothing the tile set has; use one character and \"empty\", "
                "{\"brush\": NAME}, {\"carries\": TEMPLATE}, {\"image\": IMAGE} or {\"tile\": ID}");
            // The other entries are still read, and a value already held for this character stays
            // in force.
            continue;
        }
        // Assignment, unlike emplace, replaces an earlier value; this is what lets an override
        // redefine a shared character.
        m_values[key.front()] = *value;
    }
}

// No value means the character is unknown. A character defined as "empty" does have one,
// EMPTY_VALUE, so callers can tell the two apart.
std::optional<std::uint32_t> TileLegend::Value(char symbol) const {
    const auto found = m_values.find(symbol);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> TileLegend::BrushId(std::string_view name) const {
    const auto found = m_brushes.find(name);
    return found == m_brushes.end() ? std::nullopt : std::optional(found->second);
}

// Searches the carrier index backwards, from id to name, in time linear in its size. Brush cells
// and cells without a tile give an empty string, as do tiles that carry nothing. Only the id is
// compared, so flags make no difference.
std::string TileLegend::CarriedTemplate(std::uint32_t value) const {
    const engine::TileData tile{value};
    if (tile.hasBrush() || !tile.hasTile()) {
        return {};
    }
    for (const auto& [name, id] : m_carriers) {
        if (id == tile.tileId()) {
            return name;
        }
    }
    return {};
}

TileLegend TileLegend::With(const nlohmann::json& overrides, std::string_view where) const {
    // The copy brings the name indexes along with the characters, which is why overrides need no
    // manifest.
    TileLegend result = *this;
    result.ReadEntries(overrides, where);
    return result;
}
