#include "game/generator/LevelModule.hpp"

#include "engine/core/Log.hpp"
#include "game/generator/AssetFields.hpp"

#include <nlohmann/json.hpp>

namespace {

// A range is stored as a pair and read as a cell: [2, 5] gives start 2 and end 5.
RangeInt ReadRange(const AssetFields& fields, std::string_view key, RangeInt fallback) {
    const IntVec2 pair = fields.Cell(key, {fallback.m_start, fallback.m_end});
    return {pair.x, pair.y};
}

Generator::LineGenerationParams ReadLine(const AssetFields& module, std::string_view key) {
    Generator::LineGenerationParams line;
    const nlohmann::json* const object = module.Object(key);
    if (object == nullptr) {
        // The default line returned here is never used for a level: the fault recorded on `module`
        // makes `Read` refuse the whole module.
        module.Fail(key, "missing; a module gives both lines");
        return line;
    }
    AssetFields fields(*object, module.where() + ": " + std::string(key));
    line.m_lengthRange = ReadRange(fields, "lengthRange", line.m_lengthRange);
    line.m_middleConnectionProbability = fields.Float("middleConnectionProbability", 0.0f);
    line.m_endConnectionProbability = fields.Float("endConnectionProbability", 0.0f);
    line.m_seedProbability = fields.Float("seedProbability", 0.0f);
    line.m_fullConnectionProbability = fields.Float("fullConnectionProbability", 0.0f);
    // `fields` is local to this call, so without this step a bad number inside the line would not
    // reach the module's reader.
    if (fields.failed()) {
        module.Fail(key, "holds a faulty value");
    }
    return line;
}

std::vector<ChunkTypeProbability> ReadChunkTypes(const AssetFields& fields,
                                                 std::vector<ChunkTypeProbability> fallback) {
    const nlohmann::json* const list = fields.List("chunkTypes");
    // Only an absent list keeps the fallback; a list that is present replaces the weights as a
    // whole and is not merged with them.
    if (list == nullptr) {
        return fallback;
    }
    std::vector<ChunkTypeProbability> weights;
    for (const nlohmann::json& entry : *list) {
        AssetFields entryFields(entry, fields.where() + ": chunkTypes");
        const auto type = ChunkTypeFromName(entryFields.String("type", ""));
        const float probability = entryFields.Float("probability", 0.0f);
        if (!entry.is_object() || !type || entryFields.failed()) {
            fields.Fail("chunkTypes",
                        "each entry is {\"type\": \"Normal\"|\"Corridor\"|\"Landing\"|\"Zero\", "
                        "\"probability\": weight}");
            // One bad entry drops the weights gathered so far, so a half-read list never reaches
            // the layout.
            return fallback;
        }
        weights.push_back({*type, probability});
    }
    return weights;
}

} // namespace

LayoutSettings LevelModule::ReadLayout(const AssetFields& fields, LayoutSettings base) {
    base.m_lineDir = fields.Vector("lineDir", base.m_lineDir);
    base.m_maxVerticalChunks = fields.Int("maxVerticalChunks", base.m_maxVerticalChunks);
    base.m_chunkWidth = fields.Int("chunkWidth", base.m_chunkWidth);
    base.m_chunkHeight = fields.Int("chunkHeight", base.m_chunkHeight);
    base.m_minRoomWidth = fields.Int("minRoomWidth", base.m_minRoomWidth);
    base.m_minRoomHeight = fields.Int("minRoomHeight", base.m_minRoomHeight);
    base.m_minConnectionHeight = fields.Int("minConnectionHeight", base.m_minConnectionHeight);
    // The old weights are moved into the helper's by-value parameter and come back from it when
    // the asset gives no list, so nothing is lost by the move.
    base.m_chunkTypeProbabilities = ReadChunkTypes(fields, std::move(base.m_chunkTypeProbabilities));
    return base;
}

std::optional<LevelModule> LevelModule::Read(const nlohmann::json& object, std::string name,
                                             const LayoutSettings& defaults) {
    LevelModule module;
    module.m_name = std::move(name);
    AssetFields fields(object, "Level module '" + module.m_name + "'");
    if (!fields.Has("levelRange")) {
        fields.Fail("levelRange", "missing; a module names the complexities it serves");
    }
    module.m_levelRange = ReadRange(fields, "levelRange", {});
    module.m_mainLine = ReadLine(fields, "mainLine");
    module.m_subLine = ReadLine(fields, "subLine");
    module.m_layout = defaults;
    if (const nlohmann::json* const layout = fields.Object("layout")) {
        AssetFields layoutFields(*layout, fields.where() + ": layout");
        module.m_layout = ReadLayout(layoutFields, defaults);
        if (layoutFields.failed()) {
            fields.Fail("layout", "holds a faulty value");
        }
    }
    // Runs with or without a "layout" object, because valid single fields can still clash once
    // they are laid over the defaults.
    if (const auto fault = module.m_layout.Validate()) {
        fields.Fail("layout", *fault);
    }
    for (std::size_t set = 0; set < PATTERN_SET_COUNT; ++set) {
        module.m_chances[set] = fields.Floats(PATTERN_SET_KEYS[set]);
    }
    // Tested after every field has been read, so a fault early in the asset does not keep later
    // ones from being found.
    if (fields.failed()) {
        engine::Log::Error(fields.where() +
                           " is refused; the complexities it serves fall to the nearest module");
        return std::nullopt;
    }
    return module;
}
