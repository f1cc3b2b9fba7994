#pragma once
// Turns the frame's touches and mouse into pointer events for the UI (see `PointerHandler`) and tells
// game code which pointers belong to the UI.
//
// Every touch is a pointer of its own, known by its finger id; the mouse is the pointer
// MOUSE_POINTER_ID. Each frame a pointer hits the top-most graphic under it that catches pointers (the
// last canvas drawn first, then the last graphic drawn), and its events go to that graphic's handler.
// The input module moves the mouse with the first finger; those copies are not a second pointer: the
// mouse is ignored while any finger is down, and afterwards until it moves or clicks on its own.
//
// A touch that went down on the UI belongs to it until it lifts, wherever it slides: game code asks
// `IsPointerOverUI` and leaves such touches alone, so a touch on a control never also reaches the
// level behind it.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/Touch.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <functional>
#include <map>
#include <vector>

namespace engine::ui {

class Graphic;

class EventSystem {
public:
    static constexpr int MOUSE_POINTER_ID = PointerEventData::MOUSE_POINTER_ID;

    struct MouseInput {
        Vector2 position; // screen pixels from the bottom-left corner
        bool held = false;
        bool pressed = false;  // went down this frame
        bool released = false; // went up this frame
    };

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Says whether a pointer is held by an overlay drawn above every canvas (the immediate GUI).
    using OverlayHold = std::function<bool(int pointerId)>;

    // One frame: `graphics` are the candidates for hits, top-most first. A pointer the overlay holds
    // is over the UI but hits none of them.
    void Process(const std::vector<Touch>& touches, const MouseInput& mouse,
                 const std::vector<Graphic*>& graphics, const OverlayHold& overlayHolds);

    // Whether the pointer is over a graphic that catches pointers, or went down on one and has not
    // lifted before this frame.
    bool PointerOverUI(int pointerId) const;
    // The same through the running UI; false when there is none.
    static bool IsPointerOverUI(int pointerId);
    // The event system of the running UI, or none.
    static EventSystem* current();

private:
    struct Pointer {
        Vector2 position;
        Vector2 pressPosition;
        Ref<Component> hovered; // the handler under the pointer
        Ref<Component> pressed; // the handler that got the press
        bool held = false;
        bool overUi = false;   // over a graphic that catches pointers
        bool downOnUi = false; // the current (or just ended) press began on the UI
        bool ended = false;    // lifted for good; forgotten at the next frame
    };
    struct Hit {
        bool overUi = false;
        Ref<Component> handler;
    };

    void Step(int id, Vector2 position, bool pressed, bool released, bool ends,
              const std::vector<Graphic*>& graphics, const OverlayHold& overlayHolds);
    // Passes a press that has become a drag to a scrolling handler above the pressed one.
    void HandOverDrag(int id, Pointer& pointer);
    void ProcessMouse(const MouseInput& mouse, bool touching, const std::vector<Graphic*>& graphics,
                      const OverlayHold& overlayHolds);
    // Lifts a pointer that went away without lifting, and forgets it.
    void Drop(int id);
    void Hover(int id, Pointer& pointer, const Ref<Component>& handler);
    void Release(int id, Pointer& pointer);
    static Hit Raycast(Vector2 position, const std::vector<Graphic*>& graphics);

    std::map<int, Pointer> m_pointers;
    // The mouse follows the first finger; after the last finger lifts it stays where that finger was.
    bool m_mouseIsFingerCopy = false;
    Vector2 m_mouseAtLastTouch;
};

} // namespace engine::ui
