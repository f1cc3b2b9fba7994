/*
 * Computes a UI element's rectangle from its parent's and keeps its transform in step. Sizes are
 * not cached: `rect` asks the parent's rectangle, which asks its own parent, up to the canvas. The
 * one stored result is `m_reference`, the point the local position was last measured from;
 * `UpdateLayout` shifts both together. Since `rect` does not read `m_reference`, parents and
 * children can be updated in either order.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Determinants below this belong to a transform scaled to (next to) nothing: it shows no area.
constexpr float DEGENERATE = 1e-12f;
} // namespace

// Keeps the anchored position across a change of anchors or pivot. Example: in a parent spanning
// -100 to 100, moving both anchors from 0.5 to 1 moves the reference from 0 to 100, so a local x
// of 10 becomes 110 and the anchored x is still 10.
template <class Change> void RectTransform::Realign(Change change) {
    UpdateLayout();
    change();
    UpdateLayout();
}

void RectTransform::setAnchorMin(Vector2 anchor) {
    Realign([&] { m_anchorMin = anchor; });
}

void RectTransform::setAnchorMax(Vector2 anchor) {
    Realign([&] { m_anchorMax = anchor; });
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    Realign([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}

void RectTransform::setPivot(Vector2 pivot) {
    Realign([&] { m_pivot = pivot; });
}

Vector2 RectTransform::anchoredPosition() const {
    return static_cast<Vector2>(transform().localPosition()) - m_reference;
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    // Brings `m_reference` up to date first; otherwise the position would be measured from where
    // the parent's rectangle used to put it.
    UpdateLayout();
    const Vector2 local = m_reference + position;
    transform().setLocalPosition({local.x, local.y, transform().localPosition().z});
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        return {};
    }
    if (const Canvas* canvas = parent->GetComponent<Canvas>()) {
        return canvas->rect();
    }
    if (const RectTransform* rectTransform = parent->GetComponent<RectTransform>()) {
        return rectTransform->rect();
    }
    // With no canvas or RectTransform on the parent the rectangle is empty, so the element's size
    // is `m_sizeDelta` alone and its reference is the parent's origin.
    return {};
}

// Example: a parent 400 wide, anchors 0 to 1 and a size delta of -20 give a width of 380, which a
// pivot of 0.5 places from -190 to 190.
Rect RectTransform::rect() const {
    const Vector2 size = Vector2::Scale(parentRect().size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    const Vector2 min = -Vector2::Scale(size, m_pivot);
    return {min, min + size};
}

Vector2 RectTransform::anchorReference() const {
    const Rect parent = parentRect();
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.min + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::UpdateLayout() {
    const Vector2 reference = anchorReference();
    if (reference == m_reference) {
        return;
    }
    // Adds the difference instead of setting an absolute position, so an offset written straight
    // to the transform, by a tween for instance, survives.
    const Vector3 local = transform().localPosition();
    transform().setLocalPosition(
        {local.x + reference.x - m_reference.x, local.y + reference.y - m_reference.y, local.z});
    m_reference = reference;
}

Rect RectTransform::screenRect() const {
    const Rect local = rect();
    const Affine2D toScreen = transform().localToWorld();
    const Vector2 corners[] = {local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
    // Starts from a real corner, because an empty box would wrongly take in the screen's origin.
    // All four corners are needed since a rotated element can have its extremes at any of them.
    Rect box{toScreen.Apply(corners[0]), toScreen.Apply(corners[0])};
    for (const Vector2 corner : corners) {
        const Vector2 point = toScreen.Apply(corner);
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
    }
    return box;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    const Affine2D toScreen = transform().localToWorld();
    // The determinant is the factor by which the transform scales areas; near zero it has no
    // usable inverse. The absolute value lets mirrored elements, whose determinant is negative,
    // through.
    if (std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < DEGENERATE) {
        return std::nullopt;
    }
    return toScreen.Inverse().Apply(screen);
}

} // namespace engine::ui
