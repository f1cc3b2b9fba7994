#pragma once
// A vertical scrolling list: a finger (or the mouse) dragging anywhere over the viewport, rows
// included, moves the content up and down, and the content never leaves the viewport empty above or
// below itself. Put it on the viewport object together with a `RectMask` (so rows outside are cut
// off) and a `Graphic` (so the whole viewport catches pointers); the content is a child anchored at
// the viewport's top, as tall as its rows.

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

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    bool TakesOverDrags() const override { return true; }
    void LateUpdate() override;
    void OnDisable() override { m_pointer.reset(); }

private:
    Ref<RectTransform> m_content;
    std::optional<int> m_pointer; // the pointer that scrolls
};

} // namespace engine::ui
