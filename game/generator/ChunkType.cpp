/*
 * Converts chunk types to names and back through one table indexed by the enum value, so the table
 * must keep the enum's order.
 */
#include "game/generator/ChunkType.hpp"

#include <array>

namespace {

constexpr std::array<std::string_view, CHUNK_TYPE_COUNT> NAMES = {"Normal", "Corridor", "Landing",
                                                                  "Zero",   "Entrance", "Exit"};

} // namespace

std::string_view ChunkTypeName(ChunkType type) {
    const auto index = static_cast<std::size_t>(type);
    // The unsigned cast turns a negative value into a huge index, so one comparison rejects both
    // ends.
    return index < NAMES.size() ? NAMES[index] : std::string_view("?");
}

std::optional<ChunkType> ChunkTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<ChunkType>(i);
        }
    }
    return std::nullopt;
}
