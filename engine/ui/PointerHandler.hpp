#pragma once
// What a UI component implements to hear pointers (touches and the mouse). The event system finds the
// handler of a pointer's top-most hit graphic on that graphic's object or the nearest ancestor below the
// canvas, and calls it:
//
// - Enter / Exit when the pointer comes over it or leaves it (a touch enters when it touches down and
//   exits when it lifts);
// - Down when the pointer goes down over it; that handler then owns the press:
// - Drag each frame the pressed pointer moves, wherever it is;
// - Up when the pressed pointer lifts, wherever it is, then Click if it lifted over the same handler.
//
// Every pointer is its own: a handler may be entered and held by several fingers at once, and tells
// them apart by `pointerId` (a touch's finger id, or MOUSE_POINTER_ID). Only active, enabled handlers
// are called.
//
// A handler that scrolls (`TakesOverDrags`) takes over a press that began on a handler below it as
// soon as the pointer has moved DRAG_THRESHOLD screen pixels: the first handler gets Up without a
// Click, the scrolling one Down and the drags that follow. So a list scrolls from wherever a finger
// drags it, and a row is only clicked by a tap.

#include "engine/core/Vector2.hpp"

namespace engine::ui {

struct PointerEventData {
    static constexpr int MOUSE_POINTER_ID = -1;
    // Screen pixels a press moves before a scrolling handler above it takes it over.
    static constexpr float DRAG_THRESHOLD = 10.0f;

    int pointerId = MOUSE_POINTER_ID;
    Vector2 position;      // screen pixels from the bottom-left corner
    Vector2 pressPosition; // where the pointer went down (its position when not pressed)
    Vector2 delta;         // movement since the last frame
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerExit(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerDown(const PointerEventData& /*pointer*/) {}
    virtual void OnDrag(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEventData& /*pointer*/) {}
    virtual void OnPointerClick(const PointerEventData& /*pointer*/) {}
    virtual bool TakesOverDrags() const { return false; }
};

} // namespace engine::ui
