#pragma once
// Reads a pattern asset (assets/generator/patterns/<set>/<name>.json):
//
//   { "maskID": "platforms", "probability": 0.15, "radius": 6, "reservedRadius": 0,
//     "layerBefore": "Ground", "layerAfter": "Ground", "offset": [0, 1], "expand": [0, 0],
//     "chunkTypes": ["Normal", "Landing"],
//     "before": ["...", "###"], "after": ["===", "..."],
//     "legend": { "x": {"carries": "Coin"} } }
//
// Blocks are rows of legend characters, top row first, all of one length; "layerAfter" defaults to
// "layerBefore", "chunkTypes" to every type, "legend" adds to the shared legend. A pattern with a
// faulty field is refused with a line naming it and the field.

#include "game/generator/ChunkPattern.hpp"
#include "game/generator/TileLegend.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

class PatternReader {
public:
    static std::optional<ChunkPattern> Read(const nlohmann::json& object, std::string name,
                                            const TileLegend& legend);
};
