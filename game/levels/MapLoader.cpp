/*
 * Carries cells between the live layers and map records, and chooses which text a scene's map
 * comes from. A load reads a file, asset or string into a record, then Apply clears and refills
 * the layers, and only then are networked objects handed over, since they come from the tiles just
 * written. A save runs the other way, through BuildMapData and an atomic write. The two directions
 * share m_damagedFile: Apply sets it when a file was not loaded whole, and SaveCurrentMap checks
 * it before replacing that file.
 */
#include "game/levels/MapLoader.hpp"

#include "game/core/bus/MailKeys.hpp"
#include "game/world/mechanisms/LevelWiring.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

void WriteCells(engine::TileLayer& layer, const TilemapData& entry) {
    // The smaller count wins: missing values leave the remaining cells unwritten, and surplus
    // values are ignored.
    const std::int64_t count = std::min<std::int64_t>(entry.TileCount(), std::ssize(entry.m_tiles));
    // This also protects the division below, because an inverted extent has a count of 0 and would
    // give a width of zero or less.
    if (count <= 0) {
        return;
    }
    const std::int64_t width = static_cast<std::int64_t>(entry.m_maxX) - entry.m_minX + 1;
    for (std::int64_t j = 0; j < count; ++j) {
        // With m_minX = -2 and a width of 3, value 4 goes to column -2 + 1 = -1 in the second row
        // from the bottom.
        const auto x = static_cast<int>(entry.m_minX + j % width);
        const auto y = static_cast<int>(entry.m_minY + j / width);
        const engine::TileData value{entry.m_tiles[static_cast<std::size_t>(j)]};
        // Empty values are skipped, not written, so the layer must have been cleared beforehand,
        // as ApplyMapData does. If two entries name the same layer, the later one overwrites only
        // where it has tiles.
        if (!value.isEmpty()) {
            layer.SetTile(x, y, value);
        }
    }
}

TilemapData Snapshot(const engine::TileLayer& layer) {
    const engine::TileExtent& extent = layer.extent();
    TilemapData entry{layer.gameObject().name(), extent.minX, extent.minY, extent.maxX, extent.maxY, {}};
    entry.m_tiles.reserve(static_cast<std::size_t>(entry.TileCount()));
    // Rows are the outer loop, so cell (x, y) lands at index (y - minY) * width + (x - minX), the
    // order WriteCells reverses.
    for (int y = extent.minY; y <= extent.maxY; ++y) {
        for (int x = extent.minX; x <= extent.maxX; ++x) {
            entry.m_tiles.push_back(layer.GetTile(x, y).value);
        }
    }
    return entry;
}

} // namespace

std::filesystem::path MapLoader::ResolvePath(std::string_view path) {
    // The path operator discards its left side when the right side is absolute; this is how rooted
    // paths stay unchanged.
    return engine::Application::persistentDataPath() / std::filesystem::path(path);
}

// Looked up anew on each call and null when the object has no group beside this component, so
// callers check it first.
engine::TileLayerGroup* MapLoader::Group() const {
    return GetComponent<engine::TileLayerGroup>();
}

MapData MapLoader::BuildMapData(std::optional<std::string> mapName) {
    MapData data{std::move(mapName), {}};
    const engine::TileLayerGroup* group = Group();
    if (group == nullptr) {
        engine::Log::Error("Select The TilemapGroup first!", *this);
        return data;
    }
    for (engine::TileLayer* layer : group->layers()) {
        // Trimming changes the live layer, not a copy, and must precede the snapshot, which reads
        // the extent.
        layer->Trim();
        data.m_tilemapGroupData.push_back(Snapshot(*layer));
    }
    engine::Log::Info("Map Saved");
    return data;
}

bool MapLoader::SaveCurrentMap() {
    if (Group() == nullptr) {
        // Writing the layers of no group would replace the map on disk with an empty one.
        engine::Log::Error("Select The TilemapGroup first!", *this);
        return false;
    }
    if (!m_path) {
        engine::Log::Error("MapLoader: the map has no path to be saved to", *this);
        return false;
    }
    const std::filesystem::path file = ResolvePath(*m_path);
    // Only the path that was read damaged is kept aside; saving to another path goes straight to
    // the write. If the file cannot be moved, the save is given up, because writing would destroy
    // the only copy.
    if (m_damagedFile == file) {
        if (const std::optional<std::filesystem::path> aside = engine::TextFile::MoveAside(file)) {
            engine::Log::Warning("MapLoader: the damaged map " + file.string() + " was kept as " +
                                 aside->string() + " before saving over it");
        } else {
            engine::Log::Error("MapLoader: the damaged map " + file.string() +
                               " could not be kept aside, so it is not saved over");
            return false;
        }
        // Forgotten once moved, so later saves to this path do not set aside the files this loader
        // wrote itself.
        m_damagedFile.reset();
    }
    return engine::TextFile::WriteAtomically(file, BuildMapData(m_name).ToJson());
}

bool MapLoader::ApplyMapData(const MapData& mapData, std::string_view source) {
    engine::TileLayerGroup* group = Group();
    if (group == nullptr) {
        engine::Log::Error("Select The TilemapGroup first!", *this);
        return false;
    }
    // All layers are cleared, including those the record does not name, so nothing of the previous
    // map remains.
    for (engine::TileLayer* layer : group->layers()) {
        layer->Clear();
    }
    bool complete = true;
    for (const TilemapData& entry : mapData.m_tilemapGroupData) {
        engine::TileLayer* layer = group->FindLayer(entry.m_name);
        if (layer == nullptr) {
            engine::Log::Error("Map " + std::string(source) + ": names a layer '" + entry.m_name +
                                   "' that the layer group lacks; its cells are skipped",
                               *this);
            complete = false;
            continue;
        }
        WriteCells(*layer, entry);
    }
    // A record without a name also removes the name of the map before it.
    m_name = mapData.m_mapName;
    // One rebuild after all entries are written, and before the wiring, which works on the
    // finished group.
    group->RebuildAll();
    LevelWiring::Connect(*group);
    engine::Log::Info("Map Loaded");
    return complete;
}

// Three outcomes: no file gives none, an unreadable file gives an empty record marked damaged, and
// a readable one gives what MapData::Read made of it.
std::optional<MapData::ReadResult> MapLoader::ReadFile(const std::filesystem::path& file) {
    const engine::ReadResult<std::string> text = engine::TextFile::Read(file);
    if (!text) {
        if (text.error().missing) {
            return std::nullopt;
        }
        engine::Log::Error("Map " + text.error().Line() + "; nothing of it is loaded");
        // Marked damaged so that a later save keeps the unreadable file aside instead of
        // overwriting it.
        return MapData::ReadResult{{}, true};
    }
    return MapData::Read(*text, file.string());
}

void MapLoader::Apply(const MapData::ReadResult& read, const std::optional<std::filesystem::path>& file) {
    const bool complete = ApplyMapData(read.data, file ? file->string() : "text");
    // A record that read well but names an unknown layer counts too: saving would drop the cells
    // that were skipped.
    if (file && (read.damaged || !complete)) {
        m_damagedFile = *file;
    }
}

void MapLoader::LoadLevelFromString(std::string_view level, bool handOver) {
    // Without a file there is nothing on disk to protect, so faults in the text are logged but not
    // remembered.
    Apply(MapData::Read(level, "text"), std::nullopt);
    if (handOver) {
        HandOverNetworkedObjects();
    }
}

void MapLoader::LoadLevelFromPath(std::string_view path, bool handOver) {
    const std::filesystem::path file = ResolvePath(path);
    const std::optional<MapData::ReadResult> read = ReadFile(file);
    if (!read) {
        engine::Log::Error("MapLoader: there is no map file " + file.string() + "; the map stays empty",
                           *this);
        // Applying an empty record clears the layers, so a map shown earlier does not stay in
        // place of the missing one.
        ApplyMapData({});
    } else {
        Apply(*read, file);
    }
    if (handOver) {
        HandOverNetworkedObjects();
    }
}

void MapLoader::Load(bool handOver) {
    // The current value is passed as the fallback, so a template set on the component stays when
    // the mail has none.
    m_mapAsset = Mail::GetPackage<Mail::TextAssetRef>(MailKeys::MAP_ASSET, m_mapAsset);
    if (!m_mapAsset) {
        engine::Log::Error("MapAsset is null!", *this);
    }
    // The check comes first because the fallback would otherwise turn an absent path into an empty
    // string.
    if (Mail::HasPackage(MailKeys::MAP_PATH)) {
        m_path = Mail::GetPackage<std::string>(MailKeys::MAP_PATH, m_path.value_or(""));
    }
    if (!m_path) {
        engine::Log::Info("MapPath is null!");
    }
    const std::optional<std::filesystem::path> file =
        m_path ? std::optional(ResolvePath(*m_path)) : std::nullopt;
    // Only a missing file or path leads to the template. A damaged file is still applied, even if
    // nothing of it could be read, so the template never hides it.
    if (const std::optional<MapData::ReadResult> read = file ? ReadFile(*file) : std::nullopt) {
        Apply(*read, file);
    } else {
        // With no template either, an empty undamaged record clears the layers.
        Apply(m_mapAsset ? MapData::Read(m_mapAsset->text, m_mapAsset->name) : MapData::ReadResult{},
              std::nullopt);
    }
    if (handOver) {
        HandOverNetworkedObjects();
    }
}

void MapLoader::HandOverNetworkedObjects() const {
    engine::Scene& scene = gameObject().scene();
    // The server is tested first, since a host runs a client as well and must spawn its objects,
    // not destroy them.
    if (engine::NetworkServer::active()) {
        engine::NetworkServer::Get().SpawnSceneObjects(scene);
        return;
    }
    // With neither server nor client running, the objects stay as ordinary local ones.
    if (engine::NetworkClient::activeInstance() == nullptr) {
        return;
    }
    for (engine::GameObject* object : scene.objects()) {
        const engine::NetworkIdentity* identity = object->GetComponent<engine::NetworkIdentity>();
        // A net id of 0 means the object has not been spawned over the network; copies that came
        // from the server have an id and are kept.
        if (identity != nullptr && identity->netId() == 0 && !object->isDestroying()) {
            engine::Destroy(*object);
        }
    }
}

// If both load flags are set, the map is loaded here and again in Start, where the second load
// replaces the first.
void MapLoader::Awake() {
    if (m_loadOnAwake) {
        Load(false);
    }
}

void MapLoader::Start() {
    if (m_loadOnStart) {
        Load(true);
    }
}

// Unset values are written as null, so the three members are present in every description.
void MapLoader::Describe(nlohmann::json& out) const {
    out["name"] = m_name ? nlohmann::json(*m_name) : nlohmann::json(nullptr);
    out["path"] = m_path ? nlohmann::json(*m_path) : nlohmann::json(nullptr);
    out["template"] = m_mapAsset ? nlohmann::json(m_mapAsset->name) : nlohmann::json(nullptr);
}
