/*
 * Stores one layer as a dense row-major array over a stored box, while a separate extent records
 * which cells were written. Set widens the extent first, then has Grow reallocate when a value
 * falls outside the box. ForEachTile and Hash walk the extent and read through Get, since the
 * extent may reach past the box.
 */
#include "game/generator/GeneratorLayer.hpp"

#include <algorithm>

namespace {

// Cells added on each side when the stored box grows, so a level written in any order reallocates
// only a few times.
constexpr int GROWTH_MARGIN = 32;

// Feeds the word in lowest byte first by shifting, so the result does not depend on the machine's
// byte order. Xor before multiply is the FNV-1a order.
void HashWord(std::uint64_t& hash, std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (word >> (8 * byte)) & 0xFFu;
        hash *= 1099511628211ull;
    }
}

} // namespace

void GeneratorLayer::Set(int x, int y, engine::TileData value) {
    // The first write replaces the empty extent's markers; merging with them would pull cell (0,
    // 0) into the extent.
    if (empty()) {
        m_lowest = m_highest = {x, y};
    } else {
        m_lowest = {std::min(m_lowest.x, x), std::min(m_lowest.y, y)};
        m_highest = {std::max(m_highest.x, x), std::max(m_highest.y, y)};
    }
    const int column = x - m_origin.x;
    const int row = y - m_origin.y;
    if (column < 0 || row < 0 || column >= m_size.x || row >= m_size.y) {
        // Get already reads cells outside the box as empty, so an erase there needs no storage,
        // though the extent has grown by now.
        if (value.isEmpty()) {
            return;
        }
        Grow(x, y);
    }
    // The index is worked out afresh because Grow may have moved m_origin and changed m_size,
    // leaving column and row stale.
    m_cells[static_cast<std::size_t>(y - m_origin.y) * static_cast<std::size_t>(m_size.x) +
            static_cast<std::size_t>(x - m_origin.x)] = value.value;
}

void GeneratorLayer::Grow(int x, int y) {
    IntVec2 low{x - GROWTH_MARGIN, y - GROWTH_MARGIN};
    IntVec2 high{x + GROWTH_MARGIN, y + GROWTH_MARGIN};
    // An existing box gains at least half its size on each side, so a 64 wide box becomes at least
    // 128 wide and repeated growth stays rare.
    if (!m_cells.empty()) {
        const IntVec2 width = m_size;
        low = {std::min(low.x, m_origin.x - width.x / 2), std::min(low.y, m_origin.y - width.y / 2)};
        high = {std::max(high.x, m_origin.x + width.x + width.x / 2),
                std::max(high.y, m_origin.y + width.y + width.y / 2)};
    }
    const IntVec2 size = high - low;
    std::vector<std::uint32_t> cells(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y),
                                     engine::TileData::EMPTY_VALUE);
    for (int row = 0; row < m_size.y; ++row) {
        const auto from = m_cells.begin() + static_cast<std::ptrdiff_t>(row) * m_size.x;
        const auto to = cells.begin() + static_cast<std::ptrdiff_t>(row + m_origin.y - low.y) * size.x +
                        (m_origin.x - low.x);
        std::copy(from, from + m_size.x, to);
    }
    m_cells = std::move(cells);
    m_origin = low;
    m_size = size;
}

// The size must be reset together with the cells, because Get and Set trust m_size when indexing
// m_cells.
void GeneratorLayer::Clear() {
    m_lowest = {0, 0};
    m_highest = {-1, -1};
    m_origin = {};
    m_size = {};
    m_cells.clear();
}

void GeneratorLayer::ForEachTile(
    const std::function<void(int x, int y, engine::TileData value)>& visit) const {
    for (int y = m_lowest.y; y <= m_highest.y; ++y) {
        for (int x = m_lowest.x; x <= m_highest.x; ++x) {
            const engine::TileData value = Get(x, y);
            if (!value.isEmpty()) {
                visit(x, y, value);
            }
        }
    }
}

std::uint64_t GeneratorLayer::Hash() const {
    std::uint64_t hash = 14695981039346656037ull;
    // The corners go in first, so equal cells at another position, or an extent widened by an
    // erase, give another hash.
    for (const int word : {m_lowest.x, m_lowest.y, m_highest.x, m_highest.y}) {
        HashWord(hash, static_cast<std::uint32_t>(word));
    }
    for (int y = m_lowest.y; y <= m_highest.y; ++y) {
        for (int x = m_lowest.x; x <= m_highest.x; ++x) {
            HashWord(hash, Get(x, y).value);
        }
    }
    return hash;
}
