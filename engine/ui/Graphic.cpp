/*
 * Tests pointers with early exits: first the flags, then the mask in screen space, then the padded
 * rectangle in local space.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    if (!m_raycastTarget || !isActiveAndEnabled()) {
        return false;
    }
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return false;
    }
    if (const std::optional<Rect> clip = RectMask::ClipOf(*this); clip && !clip->Contains(screenPoint)) {
        return false;
    }
    // The point moves into the rectangle's own space, so the padding is added in local units;
    // where no local point exists, the test misses.
    const std::optional<Vector2> local = area->ScreenToLocalPoint(screenPoint);
    return local && area->rect().Grown(m_hitPadding).Contains(*local);
}

void Graphic::Draw(DrawList& /*drawList*/, SortKey /*key*/, float /*canvasScale*/) const {}

} // namespace engine::ui
