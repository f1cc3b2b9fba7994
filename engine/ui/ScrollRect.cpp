#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace engine::ui {

float ScrollRect::scrollOffset() const {
    const RectTransform* content = m_content.get();
    return content != nullptr ? content->anchoredPosition().y : 0.0f;
}

float ScrollRect::maxScrollOffset() const {
    const RectTransform* content = m_content.get();
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (content == nullptr || viewport == nullptr) {
        return 0.0f;
    }
    return std::max(0.0f, content->rect().height() - viewport->rect().height());
}

void ScrollRect::setScrollOffset(float offset) {
    if (RectTransform* content = m_content.get()) {
        const Vector2 position = content->anchoredPosition();
        const float clamped = std::clamp(offset, 0.0f, maxScrollOffset());
        if (clamped != position.y) {
            content->setAnchoredPosition({position.x, clamped});
        }
    }
}

void ScrollRect::OnPointerDown(const PointerEventData& pointer) {
    if (!m_pointer) {
        m_pointer = pointer.pointerId;
    }
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    if (m_pointer != pointer.pointerId) {
        return;
    }
    // Screen pixels to the viewport's reference pixels: the canvas's scale and any window animation.
    const float scale = transform().lossyScale().y;
    if (scale > 0.0f) {
        setScrollOffset(scrollOffset() + pointer.delta.y / scale);
    }
}

void ScrollRect::OnPointerUp(const PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        m_pointer.reset();
    }
}

void ScrollRect::LateUpdate() {
    setScrollOffset(scrollOffset());
}

} // namespace engine::ui
