/*
 * Converts map text to records and back through the JSON library. Reading goes down from the root
 * to layers to single tiles, and a fault costs only the smallest part that can be given up: a bad
 * tile becomes an empty cell, a layer that cannot be placed is dropped, and an unusable root gives
 * an empty record. The faults of one read go through a single FaultLog, whose flag ends up in the
 * result, so a caller can tell a partial map from a whole one. Writing uses the same member names,
 * so both directions must be changed together.
 */
#include "game/levels/MapData.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using nlohmann::json;

// This is also the largest 32-bit value, so the range check in ReadTileValue needs no separate
// case for empty cells.
constexpr std::uint32_t EMPTY_CELL = 0xFFFFFFFFu;

// Logs a fault of the map text and marks the read damaged.
class FaultLog {
public:
    // Only a view of the source name is kept, so the caller's text must outlive the log. Read
    // creates one on its stack for the length of a single call.
    explicit FaultLog(std::string_view source) : m_source(source) {}

    void Report(const std::string& what) {
        engine::Log::Error("Map " + std::string(m_source) + ": " + what);
        m_damaged = true;
    }
    bool damaged() const { return m_damaged; }

private:
    std::string_view m_source;
    // Goes from false to true and is never reset; one fault anywhere marks the whole read.
    bool m_damaged = false;
};

// The library tells unsigned from signed integers, and each kind is range-checked in its own
// 64-bit type before it is narrowed. 3000000000 is refused by the unsigned branch, -5 passes
// through the signed one, and 1.0 is refused because it is not stored as an integer.
std::optional<std::int32_t> ReadInt32(const json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(number);
            }
            return std::nullopt;
        }
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

// A value of -1 is refused although its 32-bit pattern equals the empty cell. ReadTiles then
// stores an empty cell in its place, but the map counts as damaged.
std::optional<std::uint32_t> ReadTileValue(const json& value) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= EMPTY_CELL) {
        return static_cast<std::uint32_t>(value.get<std::uint64_t>());
    }
    // A non-negative value stored as a signed number (some writers do) is as good.
    if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= 0 &&
        value.get<std::int64_t>() <= static_cast<std::int64_t>(EMPTY_CELL)) {
        return static_cast<std::uint32_t>(value.get<std::int64_t>());
    }
    return std::nullopt;
}

// The tile values of a layer; an element that is no tile value becomes an empty cell, so the cells
// after it keep their places.
std::vector<std::uint32_t> ReadTiles(const json& tiles, const std::string& where, FaultLog& faults) {
    std::vector<std::uint32_t> values;
    values.reserve(tiles.size());
    // Bad elements are counted and reported in one line, so an array full of them does not flood
    // the log with a line per cell.
    std::size_t bad = 0;
    for (const json& element : tiles) {
        const std::optional<std::uint32_t> value = ReadTileValue(element);
        if (!value) {
            ++bad;
        }
        values.push_back(value.value_or(EMPTY_CELL));
    }
    if (bad > 0) {
        faults.Report(where + ": " + std::to_string(bad) +
                      " of m_tiles are not tile values (0 to 4294967295); those cells are left empty");
    }
    return values;
}

// A layer needs its name, four bounds and a tile array to be placed, so the lack of any of these
// drops it. A wrong number of tiles is only reported.
std::optional<TilemapData> ReadLayer(const json& layer, const std::string& where, FaultLog& faults) {
    if (!layer.is_object()) {
        faults.Report(where + " is " + layer.type_name() + ", not a layer object; it is left out");
        return std::nullopt;
    }
    TilemapData data;
    const auto name = layer.find("m_name");
    if (name == layer.end() || !name->is_string()) {
        faults.Report(where + " has no m_name string; the layer is left out");
        return std::nullopt;
    }
    data.m_name = name->get<std::string>();
    // From here on messages carry both the index and the name, which is why the name is read
    // first.
    const std::string named = where + " (" + data.m_name + ")";
    // Each pair couples a member name with the field it fills, and the first bad bound ends the
    // layer.
    for (auto [member, field] : {std::pair{"m_minX", &data.m_minX}, std::pair{"m_minY", &data.m_minY},
                                 std::pair{"m_maxX", &data.m_maxX}, std::pair{"m_maxY", &data.m_maxY}}) {
        const auto found = layer.find(member);
        const std::optional<std::int32_t> value = found == layer.end() ? std::nullopt : ReadInt32(*found);
        if (!value) {
            faults.Report(named + ": " + member +
                          " is missing or not a 32-bit integer; the layer is left out");
            return std::nullopt;
        }
        *field = *value;
    }
    const auto tiles = layer.find("m_tiles");
    if (tiles == layer.end() || !tiles->is_array()) {
        faults.Report(named + ": m_tiles is missing or not an array; the layer is left out");
        return std::nullopt;
    }
    data.m_tiles = ReadTiles(*tiles, named, faults);
    // The two counts may differ either way, and MapLoader writes the smaller number of cells. An
    // extent of 2 by 2 needs 4 values; with only 3, the lower row and the first cell of the upper
    // row are filled.
    const std::int64_t needed = data.TileCount();
    if (static_cast<std::int64_t>(data.m_tiles.size()) != needed) {
        faults.Report(named + ": m_tiles holds " + std::to_string(data.m_tiles.size()) +
                      " values where the extent needs " + std::to_string(needed) +
                      "; the cells that have values are loaded");
    }
    return data;
}

} // namespace

std::int64_t TilemapData::TileCount() const {
    if (m_maxX < m_minX || m_maxY < m_minY) {
        return 0;
    }
    // The cast comes before the subtraction because a span such as -2000000000 to 2000000000 does
    // not fit 32 bits. The + 1 counts the last column too: 0 to 1 is a width of 2.
    const std::int64_t width = static_cast<std::int64_t>(m_maxX) - m_minX + 1;
    const std::int64_t height = static_cast<std::int64_t>(m_maxY) - m_minY + 1;
    return width * height;
}

MapData::ReadResult MapData::Read(std::string_view text, std::string_view source) {
    ReadResult result;
    FaultLog faults(source);
    // The last argument turns exceptions off; a syntax error gives a discarded value, which is
    // tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        faults.Report(root.is_discarded()
                          ? "is not JSON"
                          : std::string("holds ") + root.type_name() + " instead of a map object");
        result.damaged = true;
        return result;
    }
    // A missing name and a null name are both accepted and leave m_mapName absent; a name of
    // another type is a fault.
    if (const auto name = root.find("m_mapName"); name != root.end() && !name->is_null()) {
        if (name->is_string()) {
            result.data.m_mapName = name->get<std::string>();
        } else {
            faults.Report("m_mapName is " + std::string(name->type_name()) + ", not a string; it is dropped");
        }
    }
    // A root without this member is a valid map with no layers and is not marked damaged.
    if (const auto layers = root.find("m_tilemapGroupData"); layers != root.end()) {
        if (!layers->is_array()) {
            faults.Report("m_tilemapGroupData is " + std::string(layers->type_name()) +
                          ", not an array; the map has no layers");
        } else {
            for (std::size_t i = 0; i < layers->size(); ++i) {
                // The index is the layer's place in the text. It can differ from its place in the
                // record, where dropped layers leave no gap.
                const std::string where = "m_tilemapGroupData[" + std::to_string(i) + "]";
                if (std::optional<TilemapData> layer = ReadLayer((*layers)[i], where, faults)) {
                    result.data.m_tilemapGroupData.push_back(std::move(*layer));
                }
            }
        }
    }
    // Copied last, once every layer has had its chance to report a fault.
    result.damaged = faults.damaged();
    return result;
}

std::string MapData::ToJson() const {
    // The ordered type keeps members as they are inserted; the plain json type would sort them by
    // name.
    nlohmann::ordered_json root;
    root["m_mapName"] = m_mapName ? nlohmann::ordered_json(*m_mapName) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    for (const TilemapData& layer : m_tilemapGroupData) {
        nlohmann::ordered_json entry;
        entry["m_name"] = layer.m_name;
        entry["m_minX"] = layer.m_minX;
        entry["m_minY"] = layer.m_minY;
        entry["m_maxX"] = layer.m_maxX;
        entry["m_maxY"] = layer.m_maxY;
        entry["m_tiles"] = layer.m_tiles;
        layers.push_back(std::move(entry));
    }
    root["m_tilemapGroupData"] = std::move(layers);
    // The -1 asks for a single line without indentation, and false leaves non-ASCII characters
    // unescaped. With `replace`, invalid UTF-8 in a name turns into a replacement character
    // instead of throwing in the middle of a save.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
