/*
 * Packs rectangles left to right in rows, starting a new row below the tallest entry when the
 * current one is full; space left in earlier rows is not used again.
 */
#include "engine/render/AtlasPacker.hpp"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int width, int height, int padding)
    : m_width(width), m_height(height), m_padding(padding), m_shelfX(padding), m_shelfY(padding) {}

std::optional<PixelRect> AtlasPacker::Place(int width, int height) {
    if (width < 0 || height < 0 || width + 2 * m_padding > m_width) {
        return std::nullopt;
    }
    // With width 100, padding 2 and m_shelfX 70, a width of 30 needs 102 and moves down.
    if (m_shelfX + width + m_padding > m_width) {
        m_shelfY += m_shelfHeight + m_padding;
        m_shelfX = m_padding;
        m_shelfHeight = 0;
    }
    if (m_shelfY + height + m_padding > m_height) {
        return std::nullopt;
    }
    const PixelRect placed{m_shelfX, m_shelfY, width, height};
    m_shelfX += width + m_padding;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return placed;
}

// Never shrinks, so rectangles already placed stay inside.
void AtlasPacker::Grow(int width, int height) {
    m_width = std::max(m_width, width);
    m_height = std::max(m_height, height);
}

} // namespace engine
