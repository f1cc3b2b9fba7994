#include "engine/tilemap/TileSet.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/tilemap/TileAtlas.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine {

namespace {

struct ImageTile {
    std::uint16_t id;
    std::string image;
    Image pixels;
};

std::optional<std::uint16_t> TileIdOf(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object() || !entry.contains(key) || !entry[key].is_number_unsigned()) {
        return std::nullopt;
    }
    const auto id = entry[key].get<std::uint64_t>();
    if (id >= TileData::NO_TILE) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(id);
}

std::string Text(const nlohmann::json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string{};
}

// Reads the tiles; those with an image are returned for packing, the others (markers) added at once.
std::vector<ImageTile> ReadTiles(const nlohmann::json& tiles, TileSet& set, std::string_view source,
                                 std::map<std::uint16_t, TileDefinition>& definitions) {
    std::vector<ImageTile> withImages;
    for (const nlohmann::json& entry : tiles) {
        const auto id = TileIdOf(entry, "id");
        if (!id) {
            Log::Error("Tile set '" + std::string(source) + "': a tile needs an id from 0 to 65534; skipped");
            continue;
        }
        TileDefinition definition;
        definition.solid =
            !entry.contains("solid") || !entry["solid"].is_boolean() || entry["solid"].get<bool>();
        definition.carriedTemplate = Text(entry, "carries");
        const std::string image = Text(entry, "image");
        if (image.empty()) {
            set.AddTile(*id, std::move(definition));
            continue;
        }
        if (!Resources::BakedPath(image)) {
            Log::Error("Tile set '" + std::string(source) + "': tile " + std::to_string(*id) +
                       " names the image '" + image +
                       "', which is not a path inside the baked art folder; skipped");
            continue;
        }
        auto pixels = Image::Load(Resources::BakedDirectory() / (image + ".png"));
        if (!pixels) {
            continue;
        }
        definitions[*id] = std::move(definition);
        withImages.push_back({*id, image, std::move(*pixels)});
    }
    return withImages;
}

void AddImageTiles(std::vector<ImageTile>& tiles, std::map<std::uint16_t, TileDefinition>& definitions,
                   TileSet& set) {
    std::vector<Image> images;
    images.reserve(tiles.size());
    for (ImageTile& tile : tiles) {
        images.push_back(std::move(tile.pixels));
    }
    const auto atlas = TileAtlas::Pack(images);
    if (!atlas) {
        return;
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const PixelRect& rect = atlas->rects()[i];
        TileDefinition& definition = definitions[tiles[i].id];
        definition.sprite =
            std::make_shared<const Sprite>(tiles[i].image, atlas->texture(), rect, Vector2{0.5f, 0.5f},
                                           static_cast<float>(std::max(rect.width, 1)));
        set.AddTile(tiles[i].id, std::move(definition));
    }
}

void ReadBrushes(const nlohmann::json& brushes, TileSet& set, std::string_view source) {
    for (const nlohmann::json& entry : brushes) {
        const bool hasId = entry.is_object() && entry.contains("id") && entry["id"].is_number_integer();
        const int id = hasId ? entry["id"].get<int>() : 0;
        if (id < 1 || id > TileData::MAX_BRUSH_ID) {
            Log::Error("Tile set '" + std::string(source) + "': a brush needs an id from 1 to 4095; skipped");
            continue;
        }
        TileBrush brush(id, Text(entry, "name"));
        const nlohmann::json rules = entry.value("rules", nlohmann::json::array());
        for (const nlohmann::json& rule : rules.is_array() ? rules : nlohmann::json::array()) {
            const auto tile = TileIdOf(rule, "tile");
            const nlohmann::json rows =
                rule.is_object() ? rule.value("neighbours", nlohmann::json{}) : nlohmann::json{};
            const bool rowsAreText =
                rows.is_array() && rows.size() == 3 &&
                std::ranges::all_of(rows, [](const nlohmann::json& row) { return row.is_string(); });
            if (!tile || !rowsAreText ||
                !brush.AddRule(*tile, rows[0].get_ref<const std::string&>(),
                               rows[1].get_ref<const std::string&>(),
                               rows[2].get_ref<const std::string&>())) {
                Log::Error(
                    "Tile set '" + std::string(source) + "': brush " + std::to_string(id) +
                    " has a rule that is not a tile id with three rows of three characters from '#.?'; "
                    "skipped");
            }
        }
        for (const std::uint16_t tile : brush.tiles()) {
            if (set.FindTile(tile) == nullptr) {
                Log::Error("Tile set '" + std::string(source) + "': brush " + std::to_string(id) +
                           " names tile " + std::to_string(tile) + ", which the set lacks");
            }
        }
        set.AddBrush(std::move(brush));
    }
}

nlohmann::json ArrayAt(const nlohmann::json& manifest, const char* key) {
    return manifest.is_object() && manifest.contains(key) && manifest[key].is_array()
               ? manifest[key]
               : nlohmann::json::array();
}

} // namespace

TileSet::TileSet(std::string name) : m_name(std::move(name)) {}

std::shared_ptr<const TileSet> TileSet::Load(std::string_view manifestName) {
    static std::map<std::string, std::weak_ptr<const TileSet>, std::less<>> loaded;
    const auto cached = loaded.find(manifestName);
    if (cached != loaded.end()) {
        if (auto set = cached->second.lock()) {
            return set;
        }
    }
    const auto text = Resources::LoadText(manifestName);
    if (!text) {
        Log::Error("Tile set manifest '" + std::string(manifestName) + "' not found in the assets folder");
        return nullptr;
    }
    const nlohmann::json manifest = nlohmann::json::parse(text->text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        Log::Error("Tile set manifest '" + std::string(manifestName) + "' is not a JSON object");
        return nullptr;
    }
    std::shared_ptr<const TileSet> set = FromManifest(manifest, manifestName);
    loaded[std::string(manifestName)] = set;
    return set;
}

std::shared_ptr<TileSet> TileSet::FromManifest(const nlohmann::json& manifest, std::string_view source) {
    auto set = std::make_shared<TileSet>(manifest.is_object() ? manifest.value("name", std::string(source))
                                                              : std::string(source));
    std::map<std::uint16_t, TileDefinition> definitions;
    std::vector<ImageTile> withImages = ReadTiles(ArrayAt(manifest, "tiles"), *set, source, definitions);
    AddImageTiles(withImages, definitions, *set);
    ReadBrushes(ArrayAt(manifest, "brushes"), *set, source);
    return set;
}

void TileSet::AddTile(std::uint16_t id, TileDefinition tile) {
    if (id == TileData::NO_TILE) {
        Log::Error("Tile set '" + m_name + "': 65535 means no tile and cannot be a tile id");
        return;
    }
    if (m_tiles.size() <= id) {
        m_tiles.resize(static_cast<std::size_t>(id) + 1);
    }
    if (!m_tiles[id]) {
        ++m_tileCount;
    }
    m_tiles[id] = std::move(tile);
}

void TileSet::AddBrush(TileBrush brush) {
    const int id = brush.id();
    if (id < 1 || id > TileData::MAX_BRUSH_ID) {
        Log::Error("Tile set '" + m_name + "': brush ids run from 1 to 4095, not " + std::to_string(id));
        return;
    }
    if (m_brushes.size() <= static_cast<std::size_t>(id)) {
        m_brushes.resize(static_cast<std::size_t>(id) + 1);
    }
    m_brushes[static_cast<std::size_t>(id)] = std::move(brush);
}

const TileDefinition* TileSet::FindTile(std::uint16_t id) const {
    return id < m_tiles.size() && m_tiles[id] ? &*m_tiles[id] : nullptr;
}

const TileBrush* TileSet::FindBrush(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < m_brushes.size() &&
                   m_brushes[static_cast<std::size_t>(id)]
               ? &*m_brushes[static_cast<std::size_t>(id)]
               : nullptr;
}

const TileBrush* TileSet::FindBrush(std::string_view name) const {
    for (const auto& brush : m_brushes) {
        if (brush && brush->name() == name) {
            return &*brush;
        }
    }
    return nullptr;
}

} // namespace engine
