/*
 * Turns pointer drags into movement of the content and keeps it gliding after release. The offset
 * has no field of its own: it is the content's anchored y, read and written through `scrollOffset`
 * and `setScrollOffset`, which clamps it. `OnDrag` moves the content and measures `m_velocity`;
 * `LateUpdate` spends that velocity once no pointer holds the list.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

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
    // Content 900 tall in a viewport of 600 can scroll by 300; content shorter than the viewport
    // gives 0 and stays at the top.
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
        m_velocity = 0.0f;
    }
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    if (m_pointer != pointer.pointerId) {
        return;
    }
    // Screen pixels to the viewport's reference pixels: the canvas's scale and any window animation.
    const float scale = transform().lossyScale().y;
    if (scale > 0.0f) {
        // Screen y points up, so a finger moving up raises the offset. For the speed, a step of 8
        // in 0.016 s is 500 a second; with an older value of 300 the result is 400.
        const float step = pointer.delta.y / scale;
        setScrollOffset(scrollOffset() + step);
        const float dt = Time::unscaledDeltaTime();
        if (dt > 0.0f) {
            // Half the newest frame's speed and half the older ones', so one uneven frame does not
            // decide the fling.
            m_velocity = (m_velocity + step / dt) * 0.5f;
        }
        m_moved = true;
    }
}

void ScrollRect::OnPointerUp(const PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        m_pointer.reset();
    }
}

void ScrollRect::LateUpdate() {
    if (m_pointer) {
        if (!m_moved) {
            m_velocity = 0.0f; // the finger rests
        }
        m_moved = false;
        // Writes the current offset back through the clamp, in case the content or viewport
        // changed size since the last frame. The last line of the method does this for a list that
        // is not held.
        setScrollOffset(scrollOffset());
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    if (m_velocity != 0.0f && dt > 0.0f) {
        const float before = scrollOffset();
        setScrollOffset(before + m_velocity * dt);
        // An offset that did not change means the clamp held it at an end, so the glide is over.
        const bool atEnd = scrollOffset() == before;
        // The power of `dt` makes the slowdown independent of the frame rate: 1000 a second falls
        // to 135 after one second, however many frames that took.
        m_velocity *= std::pow(DECELERATION_RATE, dt);
        if (atEnd || std::abs(m_velocity) < STOP_SPEED) {
            m_velocity = 0.0f;
        }
    }
    setScrollOffset(scrollOffset());
}

} // namespace engine::ui
