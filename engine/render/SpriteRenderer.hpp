#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/Renderer.hpp"

#include <memory>

namespace engine {

class Sprite;

// Draws a sprite on its object, tinted by a colour and optionally mirrored about the pivot. Sprites of
// one texture batch together whatever object they sit on.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;
    void Describe(nlohmann::json& out) const override;

private:
    bool hasImage() const;
    // The object's transform with the flips applied first, so they mirror about the pivot.
    Affine2D localToWorld() const;

    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
