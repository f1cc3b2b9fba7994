#pragma once
// A vertical scrolling list: a finger (or the mouse) dragging anywhere over the viewport, rows
// included, moves the content up and down, and the content never leaves the viewport empty above or
// below itself. Put it on the viewport object together with a `RectMask` (so rows outside are cut
// off) and a `Graphic` (so the whole viewport catches pointers); the content is a child anchored at
// the viewport's top, as tall as its rows.
//
// A finger lifted while it moves flings the list: it glides on at the finger's speed, slowing on real
// time (so it glides in a paused game too) until it stops or meets an end. A finger that rests before
// it lifts leaves the list where it is; a new press stops a glide at once.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <optional>

namespace engine::ui {

class RectTransform;

class ScrollRect final : public Component, public PointerHandler {
public:
    RectTransform* content() const { return m_content.get(); }
    void setContent(RectTransform* content) { m_content = content; }
    // How far the content is scrolled up from its top position, reference pixels.
    float scrollOffset() const;
    // Clamped to the range the content's height allows.
    void setScrollOffset(float offset);
    // The largest offset: how much taller the content is than the viewport.
    float maxScrollOffset() const;
    // Reference pixels a second the offset grows by: the finger's while it drags, the glide's after.
    float velocity() const { return m_velocity; }
    // The share of its speed a glide keeps after one second.
    static constexpr float DECELERATION_RATE = 0.135f;
    // A glide slower than this (reference pixels a second) stops.
    static constexpr float STOP_SPEED = 5.0f;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    bool TakesOverDrags() const override { return true; }
    void LateUpdate() override;
    void OnDisable() override { m_pointer.reset(); }

private:
    Ref<RectTransform> m_content;
    std::optional<int> m_pointer; // the pointer that scrolls
    float m_velocity = 0.0f;
    // The pointer moved since the last LateUpdate.
    bool m_moved = false;
};

} // namespace engine::ui
