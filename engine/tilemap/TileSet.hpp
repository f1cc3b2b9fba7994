#pragma once
// The tiles a layer's cell values refer to, by tile id, and the brushes that choose among them, by brush
// id. A tile is drawn stretched over its cell (one tile is one world unit, whatever its image's pixel
// size), may be solid (part of its layer's colliders) and may carry an object template, created at the
// cell whenever the layer is rebuilt. A tile without an image draws nothing on purpose: a marker that
// only carries an object.
//
// Tile sets are shared read-only by the layers that use them. `Load` reads a manifest from the assets
// folder (JSON: "name", "tiles": [{"id", "image", "solid", "carries"}], "brushes": [{"id", "name",
// "rules": [{"tile", "neighbours": three rows}]}]) and packs the baked images it names into one atlas;
// bad entries are reported and skipped.

#include "engine/tilemap/TileBrush.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

struct TileDefinition {
    std::shared_ptr<const Sprite> sprite;
    bool solid = true;
    // Name of the object template created at the cell's centre, empty for none.
    std::string carriedTemplate;
};

class TileSet {
public:
    explicit TileSet(std::string name);

    // The manifest named relative to the assets folder ("art/tiles/tileset"), shared while in use. A
    // missing or unreadable manifest is a logged error and gives none.
    static std::shared_ptr<const TileSet> Load(std::string_view manifestName);
    // A tile set from manifest text; `source` names it in error messages.
    static std::shared_ptr<TileSet> FromManifest(const nlohmann::json& manifest, std::string_view source);

    const std::string& name() const { return m_name; }

    // A tile under an id already used replaces it; the id 0xFFFF (no tile) is refused with an error.
    void AddTile(std::uint16_t id, TileDefinition tile);
    // Brush ids run from 1 to 4095; others are refused with an error. A brush under an id already used
    // replaces it.
    void AddBrush(TileBrush brush);

    const TileDefinition* FindTile(std::uint16_t id) const;
    // The lowest tile id that carries the object template `templateName`, or none.
    std::optional<std::uint16_t> FindCarrier(std::string_view templateName) const;
    const TileBrush* FindBrush(int id) const;
    const TileBrush* FindBrush(std::string_view name) const;
    int tileCount() const { return m_tileCount; }

private:
    std::string m_name;
    std::vector<std::optional<TileDefinition>> m_tiles; // by tile id
    std::vector<std::optional<TileBrush>> m_brushes;    // by brush id
    int m_tileCount = 0;
};

} // namespace engine
