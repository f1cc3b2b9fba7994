/*
 * Pointer events move the content and keep a running speed; `Update` does the rest once a frame.
 * It rereads the children's positions, reports a new nearest element, then either carries a fling
 * on or eases onto that element. `m_lerp` says such motion is pending: a press clears it, the lift
 * sets it and arrival clears it again. Indexes into `m_positions` run against the child order.
 */
#include "game/ui/widgets/SnapScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace {

float DistanceSquared(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

void SnapScrollRect::Awake() {
    Refresh();
}

void SnapScrollRect::Refresh() {
    m_positions.clear();
    const engine::ui::RectTransform* content = m_container.get();
    if (content == nullptr) {
        m_elementsCount = 0;
        return;
    }
    const engine::Transform& parent = content->transform();
    m_elementsCount = parent.childCount();
    // Filled from the last child to the first: of 4 children, entry 0 holds child 3's position,
    // the offset that centres child 0.
    for (int i = m_elementsCount - 1; i >= 0; --i) {
        const engine::Vector3 local = parent.GetChild(i)->localPosition();
        m_positions.push_back({local.x, local.y});
    }
}

engine::Vector2 SnapScrollRect::Offset() const {
    const engine::ui::RectTransform* content = m_container.get();
    return content != nullptr ? content->anchoredPosition() : engine::Vector2{};
}

void SnapScrollRect::SetOffset(engine::Vector2 offset) {
    if (engine::ui::RectTransform* content = m_container.get()) {
        content->setAnchoredPosition(offset);
    }
}

// Gives 0 for an empty list too, so a caller must check for elements before indexing with it.
int SnapScrollRect::GetNearestElement() const {
    const engine::Vector2 offset = Offset();
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(m_positions.size()); ++i) {
        if (DistanceSquared(m_positions[static_cast<std::size_t>(i)], offset) <
            DistanceSquared(m_positions[static_cast<std::size_t>(nearest)], offset)) {
            nearest = i;
        }
    }
    return nearest;
}

void SnapScrollRect::SetElement(int index) {
    // Must come before the clamp, whose upper bound would be -1 and below the lower one.
    if (m_positions.empty()) {
        return;
    }
    SetOffset(m_positions[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_positions.size()) - 1))]);
}

void SnapScrollRect::OnPointerDown(const engine::ui::PointerEventData& pointer) {
    // The first finger owns the list until it lifts, and others are ignored meanwhile. Its touch
    // also stops a running fling at once.
    if (!m_pointer) {
        m_pointer = pointer.pointerId;
        m_velocity = 0.0f;
        m_lerp = false;
    }
}

void SnapScrollRect::OnDrag(const engine::ui::PointerEventData& pointer) {
    // With no finger down the empty optional equals no id, so stray drags are dropped as well.
    if (m_pointer != pointer.pointerId) {
        return;
    }
    // Screen pixels to the content's reference pixels.
    const float scale = transform().lossyScale().x;
    if (scale <= 0.0f) {
        return;
    }
    const float step = (m_horizontal ? pointer.delta.x : pointer.delta.y) / scale;
    engine::Vector2 offset = Offset();
    (m_horizontal ? offset.x : offset.y) += step;
    SetOffset(offset);
    if (const float dt = engine::Time::unscaledDeltaTime(); dt > 0.0f) {
        // Averages the old speed with this event's, which evens out jitter: from rest, 10 pixels
        // in 0.02 s is 500 a second and gives 250, and the same step again gives 375.
        m_velocity = (m_velocity + step / dt) * 0.5f;
    }
}

void SnapScrollRect::OnPointerUp(const engine::ui::PointerEventData& pointer) {
    if (m_pointer == pointer.pointerId) {
        m_pointer.reset();
        // Set even when the finger never moved, so a tap that stopped a glide still ends on an
        // element.
        m_lerp = true;
    }
}

void SnapScrollRect::Update() {
    // Done every frame so that added, removed or moved children count before the nearest one is
    // chosen.
    Refresh();
    const int nearest = GetNearestElement();
    m_nearestElement = nearest;
    // `m_lastElement` starts at -1, so the first update raises the event even for element 0, with
    // a null child if the list is empty.
    if (nearest != m_lastElement) {
        const engine::ui::RectTransform* content = m_container.get();
        engine::GameObject* child = content != nullptr && nearest < m_elementsCount
                                        ? &content->transform().GetChild(m_elementsCount - 1 - nearest)->gameObject()
                                        : nullptr;
        m_lastElement = nearest;
        m_onSnapChanged.Invoke(nearest, child);
    }
    if (!m_lerp || m_positions.empty()) {
        return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    const auto threshold = static_cast<float>(m_fastSwipeThreshold);
    engine::Vector2 offset = Offset();
    if (std::abs(m_velocity) >= threshold) {
        // Still too fast to settle: the fling glides on and slows, and stops at the first or last
        // element.
        float& along = m_horizontal ? offset.x : offset.y;
        const auto [first, last] = std::minmax_element(m_positions.begin(), m_positions.end(),
                                                       [this](engine::Vector2 a, engine::Vector2 b) {
                                                           return m_horizontal ? a.x < b.x : a.y < b.y;
                                                       });
        const float minimum = m_horizontal ? first->x : first->y;
        const float maximum = m_horizontal ? last->x : last->y;
        along += m_velocity * dt;
        // The power of dt makes the slowing independent of frame rate: 1000 a second falls to 135
        // after one second, however many frames that took.
        m_velocity *= std::pow(DECELERATION, dt);
        if (along < minimum || along > maximum) {
            along = std::clamp(along, minimum, maximum);
            // Zero speed at an end sends the next frame to the settling branch below.
            m_velocity = 0.0f;
        }
        SetOffset(offset);
        return;
    }
    const engine::Vector2 target = m_positions[static_cast<std::size_t>(nearest)];
    // Both axes are eased, so the content also lines up across the scroll direction.
    for (float* axis : {&offset.x, &offset.y}) {
        float velocity = 0.0f;
        const float goal = axis == &offset.x ? target.x : target.y;
        *axis = engine::Mathf::SmoothDamp(*axis, goal, velocity, m_decelerationRate, threshold, dt);
    }
    // 0.25 is a squared distance, so within half a pixel the content is put exactly on the target
    // and the motion ends.
    if (DistanceSquared(offset, target) < 0.25f) {
        offset = target;
        m_velocity = 0.0f;
        m_lerp = false;
    }
    SetOffset(offset);
}
