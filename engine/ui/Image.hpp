#pragma once
// A graphic that fills its rectangle with a sprite, or with its plain colour when it has none; the
// colour (times the tint) multiplies the sprite. The sprite is stretched to the rectangle.

#include "engine/ui/Graphic.hpp"

#include <memory>

namespace engine {
class Sprite;
}

namespace engine::ui {

class Image final : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

    void Draw(DrawList& drawList, SortKey key, float canvasScale) const override;

private:
    std::shared_ptr<const Sprite> m_sprite;
};

} // namespace engine::ui
