/*
 * Checks the settings one after another and returns a message for the first that fails, so a later
 * fault shows up only once the earlier ones are mended. The room checks build on the chunk size,
 * and the passage check builds on the room sizes.
 */
#include "game/generator/LayoutSettings.hpp"

#include <algorithm>

std::optional<std::string> LayoutSettings::Validate() const {
    // The entrance and exit rooms keep two columns free on each side and the lowest third below.
    if (m_chunkWidth < 5) {
        return "chunkWidth: must be at least 5, or the entrance and exit rooms vanish";
    }
    if (m_chunkHeight < 3) {
        return "chunkHeight: must be at least 3, or the entrance and exit rooms vanish";
    }
    // The upper bound is strict: with a chunk width of 24, a smallest room of 23 passes and 24 is
    // refused.
    if (m_minRoomWidth < 1 || m_minRoomWidth >= m_chunkWidth) {
        return "minRoomWidth: must be at least 1 and below chunkWidth (" + std::to_string(m_chunkWidth) +
               "), or rooms leave their chunk";
    }
    if (m_minRoomHeight < 1 || m_minRoomHeight >= m_chunkHeight) {
        return "minRoomHeight: must be at least 1 and below chunkHeight (" + std::to_string(m_chunkHeight) +
               "), or rooms leave their chunk";
    }
    // The passage must fit the shorter room side: smallest rooms of 8 by 6 allow values from 1 to
    // 6.
    if (m_minConnectionHeight < 1 || m_minConnectionHeight > std::min(m_minRoomWidth, m_minRoomHeight)) {
        return "minConnectionHeight: must be at least 1 and at most the smallest room side (" +
               std::to_string(std::min(m_minRoomWidth, m_minRoomHeight)) +
               "), or corridors leave their chunk";
    }
    if (m_maxVerticalChunks < 0) {
        return "maxVerticalChunks: must be 0 or more, or no line step is ever accepted";
    }
    for (const ChunkTypeProbability& entry : m_chunkTypeProbabilities) {
        if (entry.m_chunkType == ChunkType::Entrance || entry.m_chunkType == ChunkType::Exit) {
            return "chunkTypes: Entrance and Exit are given by the layout, not drawn";
        }
    }
    return std::nullopt;
}
