#pragma once
// A pattern applied per chunk (or per room) of the chunk types it selects.

#include "game/generator/ChunkType.hpp"
#include "game/generator/MapPattern.hpp"

#include <cstdint>
#include <vector>

class ChunkPattern : public MapPattern {
public:
    // Bit i selects chunk type i (bit 0 Normal ... bit 5 Exit).
    std::int32_t m_chunkType = 0;

    // The selected type values, ascending.
    std::vector<int> ReturnSelectedElements() const;
};
