#pragma once
// What a chunk of the layout is for; it decides the shape of the chunk's room. The values are fixed:
// patterns select chunk types by bit (bit i for value i) and layouts are described by them.

#include <cstdint>
#include <optional>
#include <string_view>

enum class ChunkType : std::int32_t {
    Normal = 0,
    Corridor = 1,
    Landing = 2,
    Zero = 3,
    Entrance = 4,
    Exit = 5
};

inline constexpr int CHUNK_TYPE_COUNT = 6;

std::string_view ChunkTypeName(ChunkType type);
// The type of that name ("Normal" ... "Exit"), or none.
std::optional<ChunkType> ChunkTypeFromName(std::string_view name);
