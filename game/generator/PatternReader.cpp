/*
 * Turns one JSON object into a ChunkPattern, or into nothing when a field is at fault. Read
 * settles the legend first, because both blocks are decoded through it into flat lists of tile
 * values. Faults gather in the one AssetFields object the helpers share instead of ending the
 * read, so the outcome is decided once, at the end.
 */
#include "game/generator/PatternReader.hpp"

#include "game/generator/AssetFields.hpp"

#include <nlohmann/json.hpp>

namespace {

// One bit per chunk type, from bit 0 up: with six types this is 64 - 1 = 63.
constexpr std::int32_t ALL_CHUNK_TYPES = (1 << CHUNK_TYPE_COUNT) - 1;

// Appends the rows in file order, so the top row's values come first in m_tileIds. A key that is
// present but has no rows gives a block of 0 by 0 without a fault.
Pattern ReadBlock(const AssetFields& fields, std::string_view key, const TileLegend& legend) {
    Pattern block;
    block.m_width = 0;
    block.m_height = 0;
    block.m_tileIds.clear();
    const std::vector<std::string> rows = fields.Strings(key);
    if (!fields.Has(key)) {
        fields.Fail(key, "missing; a pattern gives both blocks");
        return block;
    }
    for (const std::string& row : rows) {
        // Lengths are counted in bytes and each byte is looked up as one symbol, so legend
        // characters have to be single-byte.
        if (row.size() != rows.front().size()) {
            fields.Fail(key, "rows of different lengths");
            return {};
        }
        for (const char symbol : row) {
            const auto value = legend.Value(symbol);
            if (!value) {
                fields.Fail(key, std::string("the character '") + symbol + "' is not in the legend");
                return {};
            }
            block.m_tileIds.push_back(*value);
        }
    }
    // The size is set only once every row has passed, which keeps m_tileIds at exactly width times
    // height values.
    block.m_height = static_cast<int>(rows.size());
    block.m_width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    return block;
}

std::int32_t ReadChunkTypes(const AssetFields& fields) {
    // An absent field and an empty list differ: the first allows every type, the second leaves 0,
    // no type.
    if (!fields.Has("chunkTypes")) {
        return ALL_CHUNK_TYPES;
    }
    std::int32_t bits = 0;
    for (const std::string& name : fields.Strings("chunkTypes")) {
        const auto type = ChunkTypeFromName(name);
        if (!type) {
            fields.Fail("chunkTypes", "'" + name +
                                          "' is not a chunk type (Normal, Corridor, Landing, Zero, "
                                          "Entrance, Exit)");
            return 0;
        }
        // Types numbered 0 and 2 give 1 | 4 = 5; a name given twice changes nothing.
        bits |= 1 << static_cast<int>(*type);
    }
    return bits;
}

} // namespace

std::optional<ChunkPattern> PatternReader::Read(const nlohmann::json& object, std::string name,
                                                const TileLegend& legend) {
    ChunkPattern pattern;
    pattern.m_name = std::move(name);
    AssetFields fields(object, "Pattern '" + pattern.m_name + "'");
    // With returns an extended copy, so one pattern's symbols never leak into the shared legend.
    const TileLegend local = fields.Has("legend") && fields.Object("legend") != nullptr
                                 ? legend.With(*fields.Object("legend"), fields.where())
                                 : legend;
    pattern.m_maskID = fields.String("maskID", "");
    pattern.m_propability = fields.Float("probability", pattern.m_propability);
    pattern.m_radius = fields.Float("radius", 0.0f);
    pattern.m_reservedRadius = fields.Float("reservedRadius", 0.0f);
    pattern.m_layerNameBefore = fields.String("layerBefore", "");
    pattern.m_layerNameAfter = fields.String("layerAfter", pattern.m_layerNameBefore);
    if (pattern.m_layerNameBefore.empty()) {
        fields.Fail("layerBefore", "missing; a pattern names the layer it searches");
    }
    pattern.m_offset = fields.Cell("offset", {});
    pattern.m_expand = fields.Cell("expand", {});
    pattern.m_chunkType = ReadChunkTypes(fields);
    pattern.m_before = ReadBlock(fields, "before", local);
    pattern.m_after = ReadBlock(fields, "after", local);
    // Checked after the last field, so one read reports the faults of all fields together.
    if (fields.failed()) {
        return std::nullopt;
    }
    return pattern;
}
