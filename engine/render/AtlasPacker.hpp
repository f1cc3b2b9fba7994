#pragma once

#include "engine/render/PixelRect.hpp"

#include <optional>

namespace engine {

// Places rectangles on a sheet in shelves: left to right along a row as tall as the tallest rectangle in
// it, then a new row below. Good enough for glyphs, which are alike in height. The sheet can grow; what
// is placed stays where it is.
// `padding` clear pixels are kept around each rectangle so filtering never samples a neighbour.
class AtlasPacker {
public:
    AtlasPacker(int width, int height, int padding);

    // None once the sheet is full.
    std::optional<PixelRect> Place(int width, int height);
    // Makes the sheet `width` x `height`, which is no smaller than it was.
    void Grow(int width, int height);

private:
    int m_width;
    int m_height;
    int m_padding;
    int m_shelfX;
    int m_shelfY;
    int m_shelfHeight = 0;
};

} // namespace engine
