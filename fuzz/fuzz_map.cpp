// Fuzzes the reader of map files and map texts: any bytes must give a record (with logged faults),
// never a crash, and what was read must read back equal from the text it is written as.

#include "game/levels/MapData.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const MapData::ReadResult read = MapData::Read(text, "fuzz");
    for (const TilemapData& layer : read.data.m_tilemapGroupData) {
        if (layer.TileCount() < 0) {
            __builtin_trap();
        }
    }
    const MapData::ReadResult again = MapData::Read(read.data.ToJson(), "again");
    if (again.damaged && !read.data.m_tilemapGroupData.empty()) {
        // A record read whole must be written whole; a partly read one keeps its faults (a tile
        // count that does not match its extent), which the second read reports again.
        const bool sizesMatch = [&] {
            for (const TilemapData& layer : read.data.m_tilemapGroupData) {
                if (static_cast<std::int64_t>(layer.m_tiles.size()) != layer.TileCount()) {
                    return false;
                }
            }
            return true;
        }();
        if (sizesMatch) {
            __builtin_trap();
        }
    }
    if (!(again.data == read.data)) {
        __builtin_trap();
    }
    return 0;
}
