#pragma once
// The chunk layout of a built level as one JSON document, for finding where two runs part: the module
// used; the chunks in first-fill order with grid cell, type, line, room, environment areas and wire
// point; the connections in creation order with their passages; the random stream's state after the
// layout, after the patterns and after the tilemap; and a hash of every layer. Rectangles are
// [x, y, width, height] in tile coordinates.

#include "game/generator/LevelModule.hpp"
#include "game/generator/TilemapGenerator.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

class LayoutReport {
public:
    // Members in the order above.
    static nlohmann::ordered_json Describe(const TilemapGenerator& generator, const LevelModule* module);
    // The document with one chunk or connection per line, so two runs can be compared line by line.
    static std::string Text(const nlohmann::ordered_json& document);
    // Four words of the stream's state as 32 hexadecimal digits.
    static std::string StateText(const engine::Random::State& state);
};
