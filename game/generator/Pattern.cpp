/*
 * Refills a block with empty cells to match its current width and height.
 */
#include "game/generator/Pattern.hpp"

void Pattern::Rebuild() {
    m_tileIds.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
                     engine::TileData::EMPTY_VALUE);
}
