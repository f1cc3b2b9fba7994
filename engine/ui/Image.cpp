/*
 * Turns a rectangle and an optional sprite into one quad or up to nine. Draw works out the texture
 * coordinates, Slice cuts each axis at four lines, and the loop pairs columns with rows, sending
 * each non-empty cell's corners through the object's transform. Positions and texture coordinates
 * share indices, so both arrays must keep the same order.
 */
#include "engine/ui/Image.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <array>

namespace engine::ui {

namespace {

// Where the picture's parts start and end along one axis: the rectangle's edges and the two slice
// lines, in the rectangle's space and in texture space. Borders wider than the rectangle shrink
// together so the parts never overlap.
struct SliceLines {
    std::array<float, 4> position;
    std::array<float, 4> texture;
};

SliceLines Slice(float min, float max, float lowBorder, float highBorder, float t0, float t1,
                 float lowTexture, float highTexture) {
    const float size = max - min;
    const float borders = lowBorder + highBorder;
    // Borders of 30 and 10 on a size of 20 give 0.5, so both slice lines land 15 from the low
    // edge. The second test keeps a zero sum from becoming the divisor when the size is negative.
    const float fit = borders > size && borders > 0.0f ? size / borders : 1.0f;
    // Only the positions shrink; the texture lines stay, so squeezed corners still show their
    // whole picture, scaled down.
    return {{min, min + lowBorder * fit, max - highBorder * fit, max},
            {t0, t0 + lowTexture, t1 - highTexture, t1}};
}

} // namespace

void Image::Draw(DrawList& drawList, SortKey key, float /*canvasScale*/) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return;
    }
    const Texture* texture = nullptr;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    float textureWidth = 1.0f, textureHeight = 1.0f;
    if (m_sprite && m_sprite->texture() && !m_sprite->rect().empty()) {
        texture = m_sprite->texture().get();
        const PixelRect& pixels = m_sprite->rect();
        textureWidth = static_cast<float>(texture->width());
        textureHeight = static_cast<float>(texture->height());
        // A sprite 32 pixels wide at x 64 in a texture 256 wide runs from u 0.25 to 0.375.
        u0 = static_cast<float>(pixels.x) / textureWidth;
        v0 = static_cast<float>(pixels.y) / textureHeight;
        u1 = static_cast<float>(pixels.x + pixels.width) / textureWidth;
        v1 = static_cast<float>(pixels.y + pixels.height) / textureHeight;
    }
    const Padding border = texture != nullptr ? m_sliceBorder : Padding{};
    const Rect local = area->rect();
    // Texture v grows down the picture, so the top line comes first there.
    const SliceLines columns =
        Slice(local.min.x, local.max.x, border.left * m_sliceScale, border.right * m_sliceScale, u0, u1,
              border.left / textureWidth, border.right / textureWidth);
    // Positions rise from the bottom while v falls from v1 to v0, so the texture borders go in
    // negated: the low line becomes v1 minus the bottom border, the high line v0 plus the top one.
    const SliceLines rows =
        Slice(local.min.y, local.max.y, border.bottom * m_sliceScale, border.top * m_sliceScale, v1, v0,
              -border.bottom / textureHeight, -border.top / textureHeight);
    const bool sliced = border != Padding{};
    const int parts = sliced ? 3 : 1;
    const int step = sliced ? 1 : 3;
    const Affine2D toScreen = transform().localToWorld();
    const Color32 color = vertexColor();
    for (int row = 0; row < parts; ++row) {
        for (int column = 0; column < parts; ++column) {
            const auto x0 = static_cast<std::size_t>(column * step);
            const auto x1 = x0 + static_cast<std::size_t>(step);
            const auto y0 = static_cast<std::size_t>(row * step);
            const auto y1 = y0 + static_cast<std::size_t>(step);
            // Skips cells without area, such as the left column when its border is zero.
            if (columns.position[x0] >= columns.position[x1] || rows.position[y0] >= rows.position[y1]) {
                continue;
            }
            const Vector2 topLeft = toScreen.Apply({columns.position[x0], rows.position[y1]});
            const Vector2 topRight = toScreen.Apply({columns.position[x1], rows.position[y1]});
            const Vector2 bottomRight = toScreen.Apply({columns.position[x1], rows.position[y0]});
            const Vector2 bottomLeft = toScreen.Apply({columns.position[x0], rows.position[y0]});
            const float left = columns.texture[x0], right = columns.texture[x1];
            const float top = rows.texture[y1], bottom = rows.texture[y0];
            drawList.AppendQuad(key, texture, BlendMode::Alpha,
                                {Vertex{topLeft.x, topLeft.y, color, left, top},
                                 Vertex{topRight.x, topRight.y, color, right, top},
                                 Vertex{bottomRight.x, bottomRight.y, color, right, bottom},
                                 Vertex{bottomLeft.x, bottomLeft.y, color, left, bottom}});
        }
    }
}

} // namespace engine::ui
