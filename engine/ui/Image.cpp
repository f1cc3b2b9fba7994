#include "engine/ui/Image.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

void Image::Draw(DrawList& drawList, SortKey key, float /*canvasScale*/) const {
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return;
    }
    const Texture* texture = nullptr;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (m_sprite && m_sprite->texture() && !m_sprite->rect().empty()) {
        texture = m_sprite->texture().get();
        const PixelRect& pixels = m_sprite->rect();
        const float width = static_cast<float>(texture->width());
        const float height = static_cast<float>(texture->height());
        u0 = static_cast<float>(pixels.x) / width;
        v0 = static_cast<float>(pixels.y) / height;
        u1 = static_cast<float>(pixels.x + pixels.width) / width;
        v1 = static_cast<float>(pixels.y + pixels.height) / height;
    }
    const Rect local = area->rect();
    const Affine2D toScreen = transform().localToWorld();
    const Color32 color = vertexColor();
    const Vector2 topLeft = toScreen.Apply({local.min.x, local.max.y});
    const Vector2 topRight = toScreen.Apply(local.max);
    const Vector2 bottomRight = toScreen.Apply({local.max.x, local.min.y});
    const Vector2 bottomLeft = toScreen.Apply(local.min);
    drawList.AppendQuad(key, texture, BlendMode::Alpha,
                        {Vertex{topLeft.x, topLeft.y, color, u0, v0},
                         Vertex{topRight.x, topRight.y, color, u1, v0},
                         Vertex{bottomRight.x, bottomRight.y, color, u1, v1},
                         Vertex{bottomLeft.x, bottomLeft.y, color, u0, v1}});
}

} // namespace engine::ui
