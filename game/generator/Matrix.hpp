#pragma once
// A sparse, unbounded grid of items, one per cell, that remembers the order in which its cells were
// filled: `Values` and `Keys` list them in that order, and the level generator draws its random
// numbers in that order, so it is part of what makes every peer build the same level.
//
// T is a nullable handle (a pointer); its default value is the empty cell. `m_bounds` is the box of
// the occupied cells with the last occupied cell as its max corner: one occupied cell gives size
// (0, 0). It is recomputed at every write and left alone by `Clear`, so it reports the old box until
// the next write. A cell that is emptied and filled again counts as filled anew.

#include "game/generator/IntRect.hpp"
#include "game/generator/IntVec2.hpp"

#include <algorithm>
#include <map>
#include <vector>

template <class T> class Matrix {
public:
    IntRect m_bounds;

    // The item at (x, y), or the empty value.
    T Get(int x, int y) const {
        const auto found = m_index.find({x, y});
        return found == m_index.end() ? T{} : m_values[found->second];
    }
    T Get(IntVec2 cell) const { return Get(cell.x, cell.y); }

    // Removes any item at (x, y), stores `value` unless it is empty, then recomputes the bounds.
    void Set(int x, int y, T value) {
        Remove({x, y});
        if (value != T{}) {
            m_index.emplace(IntVec2{x, y}, m_values.size());
            m_keys.push_back({x, y});
            m_values.push_back(std::move(value));
        }
        UpdateBounds();
    }

    bool empty() const { return m_values.empty(); }
    int count() const { return static_cast<int>(m_values.size()); }
    // In first-fill order.
    const std::vector<T>& Values() const { return m_values; }
    const std::vector<IntVec2>& Keys() const { return m_keys; }

    void UpdateBounds() {
        if (m_keys.empty()) {
            m_bounds = {};
            return;
        }
        IntVec2 lowest = m_keys.front();
        IntVec2 highest = m_keys.front();
        for (const IntVec2 key : m_keys) {
            lowest = {std::min(lowest.x, key.x), std::min(lowest.y, key.y)};
            highest = {std::max(highest.x, key.x), std::max(highest.y, key.y)};
        }
        m_bounds = IntRect(lowest, highest - lowest);
    }

    void Clear() {
        m_index.clear();
        m_keys.clear();
        m_values.clear();
    }

private:
    void Remove(IntVec2 cell) {
        const auto found = m_index.find(cell);
        if (found == m_index.end()) {
            return;
        }
        const std::size_t slot = found->second;
        m_index.erase(found);
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(slot));
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(slot));
        for (auto& [key, index] : m_index) {
            if (index > slot) {
                --index;
            }
        }
    }

    std::map<IntVec2, std::size_t> m_index;
    std::vector<IntVec2> m_keys;
    std::vector<T> m_values;
};
