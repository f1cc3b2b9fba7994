/*
 * Turns a sprite into one textured quad in world space. The bounds used for culling and the drawn
 * corners both come from the sprite's local box and localToWorld, so they agree under flips and
 * rotation; change one and the other must follow.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

#include <nlohmann/json.hpp>

namespace engine {

Affine2D SpriteRenderer::localToWorld() const {
    // The right-hand factor acts first. The pivot is the local origin, so negating x mirrors about
    // it: a corner at 1, 0.5 goes to -1, 0.5 before the object's transform applies.
    return transform().localToWorld() *
           Affine2D{m_flipX ? -1.0f : 1.0f, 0.0f, 0.0f, m_flipY ? -1.0f : 1.0f, 0.0f, 0.0f};
}

bool SpriteRenderer::hasImage() const {
    // A non-empty rectangle lies within its texture, so this also keeps the divisions in Draw from
    // meeting a zero width or height.
    return m_sprite && m_sprite->texture() && !m_sprite->rect().empty();
}

Bounds2D SpriteRenderer::worldBounds() const {
    return hasImage() ? m_sprite->localBounds().Transformed(localToWorld()) : Bounds2D{};
}

void SpriteRenderer::Draw(DrawList& drawList, const Bounds2D& /*visibleWorld*/) const {
    if (!hasImage()) {
        return;
    }
    const Texture& texture = *m_sprite->texture();
    const PixelRect& rect = m_sprite->rect();
    // Pixel edges become fractions of the texture: x 64 and width 64 in a texture 256 wide give u
    // from 0.25 to 0.5.
    const float u0 = static_cast<float>(rect.x) / static_cast<float>(texture.width());
    const float v0 = static_cast<float>(rect.y) / static_cast<float>(texture.height());
    const float u1 = static_cast<float>(rect.x + rect.width) / static_cast<float>(texture.width());
    const float v1 = static_cast<float>(rect.y + rect.height) / static_cast<float>(texture.height());

    const Bounds2D local = m_sprite->localBounds();
    const Affine2D toWorld = localToWorld();
    const Color32 color = Color32::From(m_color);
    // World y runs up but v runs down the image, so the corners at local.max.y take v0, the top of
    // the rectangle.
    const Vector2 topLeft = toWorld.Apply({local.min.x, local.max.y});
    const Vector2 topRight = toWorld.Apply(local.max);
    const Vector2 bottomRight = toWorld.Apply({local.max.x, local.min.y});
    const Vector2 bottomLeft = toWorld.Apply(local.min);
    drawList.AppendQuad(sortKey(), &texture, BlendMode::Alpha,
                        {Vertex{topLeft.x, topLeft.y, color, u0, v0},
                         Vertex{topRight.x, topRight.y, color, u1, v0},
                         Vertex{bottomRight.x, bottomRight.y, color, u1, v1},
                         Vertex{bottomLeft.x, bottomLeft.y, color, u0, v1}});
}

void SpriteRenderer::Describe(nlohmann::json& out) const {
    Renderer::Describe(out);
    out["sprite"] = m_sprite ? m_sprite->name() : "";
    out["color"] = {m_color.r, m_color.g, m_color.b, m_color.a};
    out["flipX"] = m_flipX;
    out["flipY"] = m_flipY;
}

} // namespace engine
