/*
 * Turns a generated level into ordered JSON and prints that JSON in a form suited to line
 * comparison. Describe walks the generator's chunks, connections, layers and stream checkpoints,
 * using the small helpers for each piece; Text then lays out the resulting document. Hashes and
 * stream states are written as fixed-width hexadecimal text.
 */
#include "game/generator/LayoutReport.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// The raw fields are written, so a negative width or height stays visible rather than being
// normalised through xMin and xMax.
nlohmann::ordered_json Rect(const IntRect& rect) {
    return nlohmann::ordered_json::array({rect.x, rect.y, rect.width, rect.height});
}

nlohmann::ordered_json Cell(IntVec2 cell) {
    return nlohmann::ordered_json::array({cell.x, cell.y});
}

nlohmann::ordered_json DescribeChunk(const Chunk& chunk) {
    nlohmann::ordered_json environment = nlohmann::ordered_json::array();
    for (const IntRect& area : chunk.m_environment) {
        environment.push_back(Rect(area));
    }
    // The JSON library reads a braced list of pairs that each start with a string as an object, so
    // this yields named members in this order.
    return {{"cell", Cell({chunk.m_x, chunk.m_y})},
            {"type", ChunkTypeName(chunk.m_chunkType)},
            {"line", chunk.m_id},
            {"room", Rect(chunk.RoomBounds())},
            {"environment", std::move(environment)},
            {"wire", Cell(chunk.m_wireConnection)}};
}

// Both end chunks are dereferenced, so the connection must have m_a and m_b set. They are
// identified by grid cell.
nlohmann::ordered_json DescribeConnection(const Connection& connection) {
    return {{"a", Cell({connection.m_a->m_x, connection.m_a->m_y})},
            {"b", Cell({connection.m_b->m_x, connection.m_b->m_y})},
            {"line", connection.m_id},
            {"type", Connection::TypeName(connection.m_connectionType)},
            {"full", connection.m_fullConnection},
            {"passage", Rect(connection.ConnectionBounds())}};
}

std::string HashText(std::uint64_t hash) {
    // Sixteen digits for 64 bits plus the terminating zero. Text also spares the hash from JSON
    // readers that hold numbers as doubles and lose digits above 2^53.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

std::string LayoutReport::Text(const nlohmann::ordered_json& document) {
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : document.items()) {
        // The separator is written before each member and becomes a comma after the first, so no
        // trailing comma appears.
        text += separator;
        separator = ",\n";
        // Dumping the key as a JSON string supplies its quotes and escapes.
        text += " " + nlohmann::ordered_json(key).dump() + ": ";
        // Only non-empty top-level arrays are split, one item per line; scalars, objects such as
        // the layer hashes, and empty arrays stay on the key's line.
        if (!value.is_array() || value.empty()) {
            text += value.dump();
            continue;
        }
        text += "[";
        const char* itemSeparator = "\n";
        for (const auto& item : value) {
            text += itemSeparator + std::string("  ") + item.dump();
            itemSeparator = ",\n";
        }
        text += "\n ]";
    }
    return text + "\n}\n";
}

std::string LayoutReport::StateText(const engine::Random::State& state) {
    // Four words of eight digits each, plus the terminating zero. Zero padding keeps the word
    // boundaries fixed.
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", state.s0, state.s1, state.s2, state.s3);
    return text;
}

nlohmann::ordered_json LayoutReport::Describe(const TilemapGenerator& generator, const LevelModule* module) {
    nlohmann::ordered_json chunks = nlohmann::ordered_json::array();
    for (const Chunk* const chunk : generator.m_chunks.Values()) {
        chunks.push_back(DescribeChunk(*chunk));
    }
    nlohmann::ordered_json connections = nlohmann::ordered_json::array();
    for (const auto& connection : generator.m_connections) {
        connections.push_back(DescribeConnection(*connection));
    }
    nlohmann::ordered_json layers = nlohmann::ordered_json::object();
    for (const auto& layer : generator.m_tilemapGroup.layers()) {
        // Keyed by name, so if two layers share one, the later hash replaces the earlier.
        layers[layer->name()] = HashText(layer->Hash());
    }
    const TilemapGenerator::StreamCheckpoints& checkpoints = generator.m_checkpoints;
    // Without a module the member is still present, as JSON null, so the document keeps the same
    // shape.
    return {{"module", module != nullptr ? nlohmann::ordered_json(module->m_name) : nlohmann::ordered_json()},
            {"seed", generator.m_seed},
            {"chunks", std::move(chunks)},
            {"connections", std::move(connections)},
            {"random",
             {{"layout", StateText(checkpoints.m_layout)},
              {"patterns", StateText(checkpoints.m_patterns)},
              {"tilemap", StateText(checkpoints.m_tilemap)}}},
            {"layers", std::move(layers)}};
}
