/*
 * Unpacks the type mask: 33 (bits 0 and 5) gives {0, 5}; higher bits are ignored.
 */
#include "game/generator/ChunkPattern.hpp"

std::vector<int> ChunkPattern::ReturnSelectedElements() const {
    std::vector<int> selected;
    for (int type = 0; type < CHUNK_TYPE_COUNT; ++type) {
        if ((m_chunkType >> type & 1) != 0) {
            selected.push_back(type);
        }
    }
    return selected;
}
