/*
 * Builds a tile set from a JSON manifest and answers lookups by id, name or carried template.
 * Loading goes through a cache shared by all callers, then reads tiles, packs their images into
 * one atlas and reads brushes last, because brushes are checked against the tiles already added.
 * Bad entries are skipped one at a time, so a faulty manifest still yields a set with the rest.
 * Tiles and brushes sit in lists indexed by id, with empty slots for unused ids.
 */
#include "engine/tilemap/TileSet.hpp"

#include "engine/core/JsonReader.hpp"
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

// A tile waiting for the atlas. Its pixels are moved out for packing, while the id and image name
// stay behind to build the sprite.
struct ImageTile {
    std::uint16_t id;
    std::string image;
    Image pixels;
};

// Tile sets are lenient: a member of the wrong kind reads as absent, and only what leaves a tile or
// a brush meaningless is reported, naming the set.
JsonReader TileSetFields(std::string_view source) {
    JsonReader::Options options;
    options.file = "Tile set '" + std::string(source) + "'";
    return JsonReader(std::move(options));
}

// The fallback is static so the returned reference outlives the call and callers can loop over an
// absent list as over an empty one.
const nlohmann::json& ListOrNone(const nlohmann::json* list) {
    static const nlohmann::json none = nlohmann::json::array();
    return list != nullptr ? *list : none;
}

// A missing id reads as -1 and fails the same check as a negative one. The range is tested before
// narrowing to 16 bits, otherwise 65536 would turn into tile 0.
std::optional<std::uint16_t> TileIdOf(const JsonReader& fields, const nlohmann::json& entry,
                                      const char* key) {
    const int id = fields.Int(entry, key, -1, "");
    if (id < 0 || id >= TileData::NO_TILE) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(id);
}

// Reads the tiles; those with an image are returned for packing, the others (markers) added at once.
std::vector<ImageTile> ReadTiles(const JsonReader& fields, const nlohmann::json* tiles, TileSet& set,
                                 std::map<std::uint16_t, TileDefinition>& definitions) {
    std::vector<ImageTile> withImages;
    for (const nlohmann::json& entry : ListOrNone(tiles)) {
        const auto id = TileIdOf(fields, entry, "id");
        if (!id) {
            fields.Error("a tile needs an id from 0 to 65534; skipped");
            continue;
        }
        TileDefinition definition;
        definition.solid = fields.Bool(entry, "solid", true, "");
        definition.carriedTemplate = fields.String(entry, "carries", "", "");
        const std::string image = fields.String(entry, "image", "", "");
        // Without an image the tile needs no atlas space, so it goes into the set now and has no
        // sprite.
        if (image.empty()) {
            set.AddTile(*id, std::move(definition));
            continue;
        }
        if (!Resources::BakedPath(image)) {
            fields.Error("tile " + std::to_string(*id) + " names the image '" + image +
                         "', which is not a path inside the baked art folder; skipped");
            continue;
        }
        auto pixels = Image::Load(Resources::BakedDirectory() / (image + ".png"));
        if (!pixels) {
            continue;
        }
        // The definition waits here under its id until the atlas is packed and its sprite can be
        // made.
        definitions[*id] = std::move(definition);
        withImages.push_back({*id, image, std::move(*pixels)});
    }
    return withImages;
}

// Packs all images together and completes each waiting definition with its sprite. If packing
// fails, none of these tiles enter the set, and brushes that use them are reported afterwards.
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
    // Images were collected in the order of the tiles, so rect i belongs to tile i; keep both
    // lists in step.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const PixelRect& rect = atlas->rects()[i];
        TileDefinition& definition = definitions[tiles[i].id];
        // The last argument is the rect's width in pixels, 16.0 for a tile 16 pixels wide, and at
        // least 1 so that it is never zero.
        definition.sprite =
            std::make_shared<const Sprite>(tiles[i].image, atlas->texture(), rect, Vector2{0.5f, 0.5f},
                                           static_cast<float>(std::max(rect.width, 1)));
        set.AddTile(tiles[i].id, std::move(definition));
    }
}

// A rule is a tile id and its neighbourhood: three rows of three characters.
bool ReadRule(const JsonReader& fields, const nlohmann::json& rule, TileBrush& brush) {
    const auto tile = TileIdOf(fields, rule, "tile");
    const nlohmann::json* rows = fields.List(rule, "neighbours", "");
    const bool rowsAreText =
        rows != nullptr && rows->size() == 3 &&
        std::ranges::all_of(*rows, [](const nlohmann::json& row) { return row.is_string(); });
    // The order of the tests matters: a missing list must not be dereferenced, and taking a string
    // reference from a row of another kind would throw. Only then does the brush judge the rule
    // itself.
    return tile && rowsAreText &&
           brush.AddRule(*tile, (*rows)[0].get_ref<const std::string&>(),
                         (*rows)[1].get_ref<const std::string&>(), (*rows)[2].get_ref<const std::string&>());
}

void ReadBrushes(const JsonReader& fields, const nlohmann::json* brushes, TileSet& set) {
    for (const nlohmann::json& entry : ListOrNone(brushes)) {
        // An absent id reads as 0, just below the valid range, so it is reported like a wrong one.
        const int id = fields.Int(entry, "id", 0, "");
        if (id < 1 || id > TileData::MAX_BRUSH_ID) {
            fields.Error("a brush needs an id from 1 to 4095; skipped");
            continue;
        }
        TileBrush brush(id, fields.String(entry, "name", "", ""));
        const nlohmann::json* rules = fields.List(entry, "rules", "");
        for (const nlohmann::json& rule : ListOrNone(rules)) {
            // Only the faulty rule is lost; the brush keeps its other rules and is still added.
            if (!ReadRule(fields, rule, brush)) {
                fields.Error("brush " + std::to_string(id) +
                             " has a rule that is not a tile id with three rows of three characters from "
                             "'#.?'; skipped");
            }
        }
        // Reports without rejecting: a brush that names an absent tile is added all the same. The
        // check needs every tile of the manifest to be in the set already.
        for (const std::uint16_t tile : brush.tiles()) {
            if (set.FindTile(tile) == nullptr) {
                fields.Error("brush " + std::to_string(id) + " names tile " + std::to_string(tile) +
                             ", which the set lacks");
            }
        }
        set.AddBrush(std::move(brush));
    }
}

} // namespace

TileSet::TileSet(std::string name) : m_name(std::move(name)) {}

// Returns the set already in memory while someone still holds it, otherwise reads the manifest
// again. Failures return null and are not remembered, so a later call tries once more.
std::shared_ptr<const TileSet> TileSet::Load(std::string_view manifestName) {
    // Weak pointers let a set die with its last user; its expired entry stays until the next load
    // overwrites it. The transparent comparison allows lookup by string view without building a
    // string.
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
    const ReadResult<nlohmann::json> manifest =
        JsonReader::ParseObject(text->text, std::string(manifestName));
    if (!manifest) {
        Log::Error("Tile set manifest '" + std::string(manifestName) + "' is not a JSON object");
        return nullptr;
    }
    std::shared_ptr<const TileSet> set = FromManifest(*manifest, manifestName);
    loaded[std::string(manifestName)] = set;
    return set;
}

// Always returns a set, perhaps an empty one, named after the source when the manifest gives no
// name.
std::shared_ptr<TileSet> TileSet::FromManifest(const nlohmann::json& manifest, std::string_view source) {
    const JsonReader fields = TileSetFields(source);
    auto set = std::make_shared<TileSet>(fields.String(manifest, "name", source, ""));
    std::map<std::uint16_t, TileDefinition> definitions;
    std::vector<ImageTile> withImages =
        ReadTiles(fields, fields.List(manifest, "tiles", ""), *set, definitions);
    AddImageTiles(withImages, definitions, *set);
    ReadBrushes(fields, fields.List(manifest, "brushes", ""), *set);
    return set;
}

void TileSet::AddTile(std::uint16_t id, TileDefinition tile) {
    if (id == TileData::NO_TILE) {
        Log::Error("Tile set '" + m_name + "': 65535 means no tile and cannot be a tile id");
        return;
    }
    // The list grows to reach the id: adding tile 9 to an empty set makes 10 slots, 0 to 8 empty.
    // Growth can move the tiles, so pointers from FindTile must not be held across this call.
    if (m_tiles.size() <= id) {
        m_tiles.resize(static_cast<std::size_t>(id) + 1);
    }
    // Replacing a tile under an id in use leaves the count as it was.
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
    // Slots match ids directly, so slot 0 stays empty and looking up brush 0 gives null.
    if (m_brushes.size() <= static_cast<std::size_t>(id)) {
        m_brushes.resize(static_cast<std::size_t>(id) + 1);
    }
    m_brushes[static_cast<std::size_t>(id)] = std::move(brush);
}

const TileDefinition* TileSet::FindTile(std::uint16_t id) const {
    return id < m_tiles.size() && m_tiles[id] ? &*m_tiles[id] : nullptr;
}

// Scans upwards, so the lowest id wins when several tiles carry the same template. An empty name
// finds nothing; otherwise it would match the first tile that carries nothing.
std::optional<std::uint16_t> TileSet::FindCarrier(std::string_view templateName) const {
    for (std::size_t id = 0; id < m_tiles.size(); ++id) {
        if (m_tiles[id] && !templateName.empty() && m_tiles[id]->carriedTemplate == templateName) {
            return static_cast<std::uint16_t>(id);
        }
    }
    return std::nullopt;
}

// Null covers both an id beyond the list and an unused slot within it.
const TileBrush* TileSet::FindBrush(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < m_brushes.size() &&
                   m_brushes[static_cast<std::size_t>(id)]
               ? &*m_brushes[static_cast<std::size_t>(id)]
               : nullptr;
}

// Goes through the brushes in id order, so of two with the same name the lower id is found.
const TileBrush* TileSet::FindBrush(std::string_view name) const {
    for (const auto& brush : m_brushes) {
        if (brush && brush->name() == name) {
            return &*brush;
        }
    }
    return nullptr;
}

} // namespace engine
