#pragma once
// A map as it is stored: its name and, for every tile layer of the map's layer group, the layer's
// extent and all its tile values. Map files, the built-in template map, the maps shipped as levels and
// the map text sent to every peer all hold this record as compact JSON:
//
//   {"m_mapName":"a","m_tilemapGroupData":[{"m_name":"Ground","m_minX":0,"m_minY":0,"m_maxX":1,
//    "m_maxY":0,"m_tiles":[262143,4294967295]}]}
//
// `m_tiles` lists the cells row by row from `m_minY` up to `m_maxY`, each row from `m_minX` to
// `m_maxX`; 4294967295 is the empty cell. An extent may be wider than the cells it uses (a file
// written by hand or by an older tool); maps saved by the game are trimmed to their used cells.
//
// Reading never trusts the text: what cannot be read is reported (naming the source and what is
// wrong) and left out, so a damaged file gives the part of the map that is whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TilemapData {
    std::string m_name;
    std::int32_t m_minX = 0;
    std::int32_t m_minY = 0;
    // Highest used column and row, included; below the lowest for an empty layer.
    std::int32_t m_maxX = -1;
    std::int32_t m_maxY = -1;
    std::vector<std::uint32_t> m_tiles;

    // Cells the extent covers: 0 when it is inverted on either axis.
    std::int64_t TileCount() const;

    bool operator==(const TilemapData&) const = default;
};

struct MapData {
    // What reading a map text gave: the record as far as it could be read, and whether anything was
    // wrong with the text (then the record holds less than the text meant to).
    struct ReadResult;

    // Informational: maps are listed by file name. Absent for a record written with a null name.
    std::optional<std::string> m_mapName;
    std::vector<TilemapData> m_tilemapGroupData;

    // `source` names the text in error lines: a file path, "the level asset", "the template".
    static ReadResult Read(std::string_view text, std::string_view source);
    // Compact JSON, members in the stored order.
    std::string ToJson() const;

    bool operator==(const MapData&) const = default;
};

struct MapData::ReadResult {
    MapData data;
    bool damaged = false;
};
