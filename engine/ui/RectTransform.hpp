#pragma once
// Where a UI element sits inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (min the bottom-left, max the top-right) that mark
// a reference area which follows the parent as it changes size. The element is as large as that area
// plus `sizeDelta`, and its pivot (a fraction of its own rectangle) sits `anchoredPosition` away from the
// point of the reference area that the pivot marks. Anchors at one point keep a fixed-size element at
// that point of its parent (a corner, an edge's middle); anchors at 0 and 1 stretch it with the parent.
//
// Lengths are the canvas's reference pixels. The element's own transform carries the result: its local
// position is the pivot's place in the parent's space (whose origin is the parent's pivot), and its
// scale and rotation act about the pivot. So tweens of the transform animate UI elements like any other
// object, and moving the transform moves the anchored position with it. When the parent's rectangle or
// the anchors change, the element keeps its anchored position; the canvas brings every element up to date
// each frame, and the setters here do so at once.

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/Rect.hpp"

#include <optional>

namespace engine::ui {

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vector2 anchor);
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void setPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vector2 sizeDelta) { m_sizeDelta = sizeDelta; }
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);

    // The element's rectangle in its own space: around the pivot, before its scale and rotation.
    Rect rect() const;
    // The smallest box around the element on the screen, in pixels from the bottom-left corner.
    Rect screenRect() const;
    // A screen point in the element's own space; none while the element is scaled to nothing.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screen) const;

    // Moves the element with its parent's rectangle so that its anchored position stays.
    void UpdateLayout();

private:
    template <class Change> void Realign(Change change);
    Rect parentRect() const;
    // The pivot's place in the parent's space for an anchored position of zero.
    Vector2 anchorReference() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    // The reference point the local position was last measured from.
    Vector2 m_reference;
};

} // namespace engine::ui
