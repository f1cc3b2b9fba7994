#pragma once
// A graphic that fills its rectangle with a sprite, or with its plain colour when it has none; the
// colour (times the tint) multiplies the sprite. The sprite is stretched to the rectangle, or, with a
// slice border, drawn in nine parts: the corners keep their size, the edges stretch along themselves
// and the middle both ways, so one rounded panel or button picture serves every size of window.

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"

#include <memory>

namespace engine {
class Sprite;
}

namespace engine::ui {

class Image final : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    // Sprite pixels from each edge that are not stretched; all zero (the default) stretches the whole.
    Padding sliceBorder() const { return m_sliceBorder; }
    void setSliceBorder(Padding border) { m_sliceBorder = border; }
    // Reference pixels one sprite pixel of the border covers; art drawn at twice its size uses 0.5.
    float sliceScale() const { return m_sliceScale; }
    void setSliceScale(float scale) { m_sliceScale = scale; }

    void Draw(DrawList& drawList, SortKey key, float canvasScale) const override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    Padding m_sliceBorder;
    float m_sliceScale = 1.0f;
};

} // namespace engine::ui
