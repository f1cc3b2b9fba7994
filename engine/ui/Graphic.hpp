#pragma once
// The base of everything a canvas draws and everything that catches pointers: the rectangle of its
// object's `RectTransform`, with a colour. The base class itself draws nothing, which makes it an
// invisible touch area; `Image` and `Text` draw.
//
// A graphic catches pointers while `raycastTarget` is on (the default). Its hit area is its rectangle
// grown by `hitPadding` (reference pixels on each side), so a small picture can have a larger touch
// area; a separate hit area is a child object with a plain `Graphic` of any size. A graphic that catches
// a pointer hides it from every graphic below it, whether or not anything handles its events. Below a
// `RectMask` it catches pointers only inside the mask.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    // Multiplies the colour; buttons set it to show their state.
    Color tint() const { return m_tint; }
    void setTint(Color tint) { m_tint = tint; }
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }
    Padding hitPadding() const { return m_hitPadding; }
    void setHitPadding(Padding padding) { m_hitPadding = padding; }

    // None (the graphic then neither draws nor catches anything) when its object has no RectTransform.
    RectTransform* rectTransform() const;
    // Whether a screen point, in pixels from the bottom-left corner, lies in the hit area of this
    // active, enabled pointer-catching graphic.
    bool HitTest(Vector2 screenPoint) const;
    // Gets ready to draw at `canvasScale` before anything of the frame is drawn. A text lays itself out
    // here: laying out may add glyphs to its font's atlas and so grow it, which would leave the
    // texture coordinates of texts drawn before it in the same frame pointing at the wrong places.
    virtual void PrepareDraw(float /*canvasScale*/) const {}
    // Adds the graphic's triangles in screen pixels (y up); `canvasScale` is screen pixels per
    // reference pixel.
    virtual void Draw(DrawList& drawList, SortKey key, float canvasScale) const;

protected:
    // The colour vertices get.
    Color32 vertexColor() const { return Color32::From(m_color * m_tint); }

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    bool m_raycastTarget = true;
    Padding m_hitPadding;
};

} // namespace engine::ui
