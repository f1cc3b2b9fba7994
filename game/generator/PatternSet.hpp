#pragma once
// The sets of patterns a generated level is drawn with, in the order a level module's chances are
// applied to them. Each set has a generator array of patterns and a module array of chances, matched
// by index, both named by the set's key ("mapGround", ...).

#include <array>
#include <string_view>

enum class PatternSet {
    MapGround,
    ChunkGround,
    RoomGround,
    MapCleaners,
    ChunkEnvironment,
    RoomEnvironment,
    ChunkEnemies,
    RoomEnemies,
    MapWires,
    MapCoins,
};

inline constexpr int PATTERN_SET_COUNT = 10;

inline constexpr std::array<std::string_view, PATTERN_SET_COUNT> PATTERN_SET_KEYS = {
    "mapGround",       "chunkGround",  "roomGround",  "mapCleaners", "chunkEnvironment",
    "roomEnvironment", "chunkEnemies", "roomEnemies", "mapWires",    "mapCoins"};

template <class T> using PerPatternSet = std::array<T, PATTERN_SET_COUNT>;

constexpr std::size_t Index(PatternSet set) {
    return static_cast<std::size_t>(set);
}
