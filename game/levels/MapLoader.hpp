#pragma once
// Writes the tile layers of a map scene into a map record and file, and rebuilds them from a record, a
// file or a map text. It sits beside the layer group whose layers it saves and loads.
//
// A map path is resolved against the persistent data folder: "temp.map" names a file inside it, a
// rooted path is used unchanged. When it loads by itself (on creation or when the scene starts) it
// takes its template and path from the scene mail ("MapAsset", "MapPath") when there is any, and shows
// the map file when one exists there, the template otherwise; the first save creates the file.
//
// Bad input never crashes it and never costs the player a map: whatever part of a damaged file can be
// read is shown, each fault is logged with the file and what is wrong, and before a save would replace
// a damaged file that file is kept aside as NAME.broken-N.

#include "game/core/bus/Mail.hpp"
#include "game/levels/MapData.hpp"

#include "engine/core/Component.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TileLayerGroup;
}

class MapLoader : public engine::Component {
public:
    // The built-in template map, used when the map file does not exist; none is reported.
    Mail::TextAssetRef m_mapAsset;
    // The map name of the record last applied; written back on save.
    std::optional<std::string> m_name;
    // File name or path of the map; none is reported.
    std::optional<std::string> m_path;
    bool m_loadOnAwake = false;
    // Load when the scene starts, then hand the map's networked objects to the networking layer.
    bool m_loadOnStart = false;

    // The path a map path names: relative names inside the persistent data folder.
    static std::filesystem::path ResolvePath(std::string_view path);

    // A snapshot of the group's layers, each trimmed to its used cells first.
    MapData BuildMapData(std::optional<std::string> mapName);
    // Writes the current layers to `m_path`; false (logged) when there is no group or path, or the
    // write failed, in which case the file on disk is untouched.
    bool SaveCurrentMap();
    // Replaces the group's layers with the record's content; false when an entry named a layer the
    // group lacks (its cells are skipped). `source` names the record in error lines.
    bool ApplyMapData(const MapData& mapData, std::string_view source = "record");
    // Both hand the map's networked objects to the networking layer afterwards unless `handOver` is
    // off: a map built with its scene is handed over as the scene's own.
    void LoadLevelFromString(std::string_view level, bool handOver = true);
    void LoadLevelFromPath(std::string_view path, bool handOver = true);

    void Awake() override;
    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::TileLayerGroup* Group() const;
    // The load the loader does by itself; the scene-start load also hands networked objects over.
    void Load(bool handOver);
    // The record a map file holds, or none when there is no file there.
    static std::optional<MapData::ReadResult> ReadFile(const std::filesystem::path& file);
    // Applies a record read from a file (none for a text), remembering a damaged file so that no
    // save replaces it.
    void Apply(const MapData::ReadResult& read, const std::optional<std::filesystem::path>& file);
    // Server: the map's networked objects are registered for replication; client: they are destroyed,
    // the server's copies take their place.
    void HandOverNetworkedObjects() const;

    // A damaged file this loader read; it is moved aside before the next save.
    std::optional<std::filesystem::path> m_damagedFile;
};
