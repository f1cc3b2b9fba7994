/*
 * Loads the generator's settings and hands them to a generator. Load goes from the tile set and
 * legend to brushes, layers, layout, patterns and modules, because the later parts need the
 * earlier ones. A missing root, manifest, legend, brush or required layer stops the load, while a
 * bad layout falls back to defaults and a bad pattern or module is left out. Configure then copies
 * the settings into a generator, and MakePresets joins the same generator with the modules and
 * patterns.
 */
#include "game/generator/GeneratorContent.hpp"

#include "engine/core/Log.hpp"
#include "game/generator/AssetFields.hpp"
#include "game/generator/PatternReader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr std::string_view PATTERNS_FOLDER = "generator/patterns/";
constexpr std::string_view MODULES_FOLDER = "generator/modules/";

// Reports the role and the brush name when the legend has no such brush; the empty result makes
// Load give up.
std::optional<int> RequiredBrush(const AssetFields& brushes, const TileLegend& legend,
                                 std::string_view role) {
    const std::string name = brushes.String(role, "");
    const std::optional<int> id = legend.BrushId(name);
    if (!id) {
        brushes.Fail(role, "names the brush '" + name + "', which the tile set does not have");
    }
    return id;
}

void LoadPatterns(const AssetFields& fields, const TileLegend& legend, GeneratorContent& content) {
    const nlohmann::json* const sets = fields.Object("patterns");
    if (sets == nullptr) {
        return;
    }
    AssetFields setFields(*sets, fields.where() + ": patterns");
    // The set number indexes both the keys and m_patterns, so the two must stay aligned. A name
    // listed in two sets is read once for each.
    for (std::size_t set = 0; set < PATTERN_SET_COUNT; ++set) {
        for (const std::string& name : setFields.Strings(PATTERN_SET_KEYS[set])) {
            const std::string asset = std::string(PATTERNS_FOLDER) + name;
            const std::optional<nlohmann::json> object = AssetFields::LoadObject(asset);
            // A failed load gives an empty pattern too, so both kinds of failure end in the one
            // message below.
            std::optional<ChunkPattern> pattern =
                object ? PatternReader::Read(*object, name, legend) : std::optional<ChunkPattern>();
            if (!pattern) {
                engine::Log::Error("Pattern '" + name + "' is left out of " +
                                   std::string(PATTERN_SET_KEYS[set]));
                continue;
            }
            content.m_patterns[set].push_back(std::move(*pattern));
        }
    }
}

void LoadModules(const AssetFields& fields, GeneratorContent& content) {
    for (const std::string& name : fields.Strings("modules")) {
        const std::optional<nlohmann::json> object =
            AssetFields::LoadObject(std::string(MODULES_FOLDER) + name);
        // A module that fails is skipped and the others keep their listed order, so those after it
        // move down one place.
        if (!object) {
            continue;
        }
        if (std::optional<LevelModule> module = LevelModule::Read(*object, name, content.m_layout)) {
            content.m_levelModules.push_back(std::move(*module));
        }
    }
}

} // namespace

std::optional<GeneratorContent> GeneratorContent::Load(std::string_view name) {
    const std::optional<nlohmann::json> root = AssetFields::LoadObject(name);
    if (!root) {
        return std::nullopt;
    }
    GeneratorContent content;
    AssetFields fields(*root, "Generator settings '" + std::string(name) + "'");
    content.m_tileSet = fields.String("tileset", "art/tiles/tileset");
    const std::optional<nlohmann::json> manifest = AssetFields::LoadObject(content.m_tileSet);
    // Both files are loaded before either result is tested, so a failure of the first does not
    // hide one of the second.
    const std::optional<nlohmann::json> legendObject = AssetFields::LoadObject(fields.String("legend", ""));
    if (!manifest || !legendObject) {
        return std::nullopt;
    }
    content.m_legend = TileLegend::Read(*legendObject, *manifest, fields.where() + ": legend");
    const TileLegend& legend = content.m_legend;
    content.m_useSeed = fields.Bool("useSeed", true);
    // Stands in for a missing brushes object, so the three lookups below run either way.
    const nlohmann::json emptyObject = nlohmann::json::object();
    const nlohmann::json* const brushObject = fields.Object("brushes");
    AssetFields brushes(brushObject != nullptr ? *brushObject : emptyObject, fields.where() + ": brushes");
    // The three results are tested together afterwards, so a single load can report more than one
    // missing brush.
    const auto ground = RequiredBrush(brushes, legend, "ground");
    const auto background = RequiredBrush(brushes, legend, "background");
    const auto wires = RequiredBrush(brushes, legend, "wires");
    if (!ground || !background || !wires) {
        return std::nullopt;
    }
    content.m_groundId = *ground;
    content.m_backgroundId = *background;
    content.m_wiresId = *wires;
    content.m_layerNames = fields.Strings("layers");
    // Extra layers are allowed and kept; the check stops at the first required name it cannot
    // find.
    for (const std::string_view required :
         {TilemapGenerator::GROUND_LAYER_NAME, TilemapGenerator::BACKGROUND_LAYER_NAME,
          TilemapGenerator::WIRES_LAYER_NAME}) {
        if (std::find(content.m_layerNames.begin(), content.m_layerNames.end(), required) ==
            content.m_layerNames.end()) {
            fields.Fail("layers",
                        "lacks the layer '" + std::string(required) + "', which the generator writes");
            return std::nullopt;
        }
    }
    if (const nlohmann::json* const layout = fields.Object("layout")) {
        AssetFields layoutFields(*layout, fields.where() + ": layout");
        content.m_layout = LevelModule::ReadLayout(layoutFields, content.m_layout);
    }
    // One fault discards the whole layout, not just the faulty field. This must happen before
    // LoadModules, which passes m_layout to each module it reads.
    if (const auto fault = content.m_layout.Validate()) {
        fields.Fail("layout", *fault + "; the built-in defaults are used");
        content.m_layout = LayoutSettings{};
    }
    // Patterns need the finished legend to be read, and modules need the checked layout.
    LoadPatterns(fields, legend, content);
    LoadModules(fields, content);
    return content;
}

void GeneratorContent::Configure(TilemapGenerator& generator) const {
    generator.m_useSeed = m_useSeed;
    generator.m_groundId = m_groundId;
    generator.m_backgroundId = m_backgroundId;
    generator.m_wiresId = m_wiresId;
    generator.m_layout = m_layout;
    generator.m_patterns = m_patterns;
    for (const std::string& layer : m_layerNames) {
        // The lookup keeps a repeated name, or a second Configure on the same generator, from
        // adding a layer twice.
        if (generator.m_tilemapGroup.FindLayer(layer) == nullptr) {
            generator.m_tilemapGroup.AddLayer(layer);
        }
    }
}

GeneratorPresets GeneratorContent::MakePresets(TilemapGenerator& generator) const {
    return GeneratorPresets(generator, m_levelModules, m_patterns);
}
