/*
 * Takes each pointer through one step per frame: find what it hits, update the hover, then handle
 * press or drag, then release. The state between frames lives in m_pointers under the pointer's
 * id, and the step order matters because a click compares the pressed handler with the hovered
 * one. Handlers are held through Ref and checked again at each Send, so a callback may disable or
 * destroy a handler that is due for a later event.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

#include <set>

namespace engine::ui {

namespace {

EventSystem* g_current = nullptr;

using Method = void (PointerHandler::*)(const PointerEventData&);

// Calls the handler when it is still there, active and enabled.
void Send(const Ref<Component>& target, Method method, const PointerEventData& data) {
    Component* component = target.get();
    if (component == nullptr || !component->isActiveAndEnabled()) {
        return;
    }
    if (auto* handler = dynamic_cast<PointerHandler*>(component)) {
        (handler->*method)(data);
    }
}

// The handler on the graphic's object or on the nearest ancestor up to the canvas.
Ref<Component> HandlerOf(const Graphic& graphic) {
    for (const GameObject* object = &graphic.gameObject(); object != nullptr; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (component->isActiveAndEnabled() &&
                dynamic_cast<PointerHandler*>(component.get()) != nullptr) {
                return component.get();
            }
        }
        // Tested after the components, so a handler on the canvas's own object still counts.
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return {};
}

} // namespace

EventSystem::EventSystem() {
    ZET_ASSERT(g_current == nullptr, "Only one UI event system may run at a time; install the UI once");
    g_current = this;
}

EventSystem::~EventSystem() {
    // The check keeps an instance that is not the current one from clearing the pointer to the one
    // that is.
    if (g_current == this) {
        g_current = nullptr;
    }
}

EventSystem* EventSystem::current() {
    return g_current;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    return g_current != nullptr && g_current->PointerOverUI(pointerId);
}

bool EventSystem::PointerOverUI(int pointerId) const {
    const auto found = m_pointers.find(pointerId);
    // downOnUi outlives the release until the pointer's next step, so in the frame of the lift
    // game code still sees the touch as the UI's.
    return found != m_pointers.end() && (found->second.overUi || found->second.downOnUi);
}

void EventSystem::Process(const std::vector<Touch>& touches, const MouseInput& mouse,
                          const std::vector<Graphic*>& graphics, const OverlayHold& overlayHolds) {
    // Ended touches were kept through the last frame for PointerOverUI. Removing them first gives
    // a reused finger id a fresh entry.
    std::erase_if(m_pointers, [](const auto& entry) { return entry.second.ended; });
    std::set<int> fingers;
    for (const Touch& touch : touches) {
        fingers.insert(touch.fingerId);
        const bool ends = touch.phase == TouchPhase::Ended;
        // A lifting finger both releases and ends, while the mouse passes false for the end, since
        // it goes on hovering after its button comes up.
        Step(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, ends, ends, graphics,
             overlayHolds);
    }
    // The ids are gathered first because Drop erases from m_pointers, which would invalidate the
    // iterator of the loop above.
    std::vector<int> vanished;
    for (const auto& [id, pointer] : m_pointers) {
        if (id != MOUSE_POINTER_ID && !fingers.contains(id)) {
            vanished.push_back(id);
        }
    }
    for (const int id : vanished) {
        Drop(id);
    }
    ProcessMouse(mouse, !touches.empty(), graphics, overlayHolds);
}

void EventSystem::ProcessMouse(const MouseInput& mouse, bool touching, const std::vector<Graphic*>& graphics,
                               const OverlayHold& overlayHolds) {
    if (touching) {
        m_mouseIsFingerCopy = true;
        m_mouseAtLastTouch = mouse.position;
        if (m_pointers.contains(MOUSE_POINTER_ID)) {
            Drop(MOUSE_POINTER_ID);
        }
        return;
    }
    // If the last finger lifted at (100, 200), a mouse resting there stays ignored; a move to
    // (101, 200) or a press on the spot makes it a pointer again.
    if (m_mouseIsFingerCopy && mouse.position == m_mouseAtLastTouch && !mouse.pressed) {
        return;
    }
    m_mouseIsFingerCopy = false;
    Step(MOUSE_POINTER_ID, mouse.position, mouse.pressed, mouse.released, false, graphics, overlayHolds);
}

void EventSystem::Step(int id, Vector2 position, bool pressed, bool released, bool ends,
                       const std::vector<Graphic*>& graphics, const OverlayHold& overlayHolds) {
    const auto [entry, added] = m_pointers.try_emplace(id);
    Pointer& pointer = entry->second;
    // A new pointer has no earlier position to measure from, so its first delta is zero.
    const Vector2 delta = added ? Vector2::zero() : position - pointer.position;
    pointer.position = position;
    if (!pointer.held) {
        // Cleared at the next step rather than in Release, so the flag still stands in the frame
        // of the lift. The press position follows the pointer until a press freezes it.
        pointer.downOnUi = false;
        pointer.pressPosition = position;
    }
    // An overlay hold counts as UI with no handler, so the hovered handler gets its exit and a new
    // press reaches nobody.
    const Hit hit = overlayHolds(id) ? Hit{true, {}} : Raycast(position, graphics);
    pointer.overUi = hit.overUi;
    // Done before the press and the release, so enter comes before down, and a click is judged by
    // what is under the pointer now.
    Hover(id, pointer, hit.handler);

    if (pressed && !pointer.held) {
        pointer.held = true;
        pointer.downOnUi = hit.overUi;
        pointer.pressed = hit.handler;
        Send(pointer.pressed, &PointerHandler::OnPointerDown, {id, position, position, delta});
    } else if (pointer.held && delta != Vector2::zero()) {
        // Comes before the drag event, so a handler that takes over receives this movement as
        // well.
        HandOverDrag(id, pointer);
        Send(pointer.pressed, &PointerHandler::OnDrag, {id, position, pointer.pressPosition, delta});
    }
    // Not an else branch: a press and a release within one frame run both, giving down, up and
    // possibly a click.
    if (released && pointer.held) {
        Release(id, pointer);
    }
    if (ends) {
        // Only after Release, which needs the hovered handler to decide on the click.
        Hover(id, pointer, {});
        pointer.ended = true;
    }
}

// Distance is taken from the press position and not from the last delta, so slow movement adds up
// to a drag. The search climbs from the pressed handler's parent to the canvas, and the nearest
// active handler that takes over drags wins.
void EventSystem::HandOverDrag(int id, Pointer& pointer) {
    const Component* pressed = pointer.pressed.get();
    if (pressed == nullptr ||
        Vector2::Distance(pointer.position, pointer.pressPosition) < PointerEventData::DRAG_THRESHOLD) {
        return;
    }
    if (const auto* handler = dynamic_cast<const PointerHandler*>(pressed); handler->TakesOverDrags()) {
        return;
    }
    for (const GameObject* object = pressed->gameObject().parent(); object != nullptr;
         object = object->parent()) {
        for (const auto& component : object->components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler != nullptr && component->isActiveAndEnabled() && handler->TakesOverDrags()) {
                const PointerEventData data{id, pointer.position, pointer.pressPosition, {}};
                // The old handler gets its up without a click. A button inside a scrolling list is
                // thus let go once the finger drags, and the later release concerns the list
                // alone.
                Send(pointer.pressed, &PointerHandler::OnPointerUp, data);
                pointer.pressed = component.get();
                Send(pointer.pressed, &PointerHandler::OnPointerDown, data);
                return;
            }
        }
        if (object->GetComponent<Canvas>() != nullptr) {
            return;
        }
    }
}

// The id must be in the map, as at() throws otherwise. Erasing comes last because the reference
// points into the entry.
void EventSystem::Drop(int id) {
    Pointer& pointer = m_pointers.at(id);
    if (pointer.held) {
        Release(id, pointer);
    }
    Hover(id, pointer, {});
    m_pointers.erase(id);
}

void EventSystem::Hover(int id, Pointer& pointer, const Ref<Component>& handler) {
    if (pointer.hovered == handler) {
        return;
    }
    // Copied because the next line overwrites it. The new state is stored before either event goes
    // out, and exit precedes enter.
    const Ref<Component> left = pointer.hovered;
    pointer.hovered = handler;
    const PointerEventData data{id, pointer.position, pointer.pressPosition, {}};
    Send(left, &PointerHandler::OnPointerExit, data);
    Send(handler, &PointerHandler::OnPointerEnter, data);
}

void EventSystem::Release(int id, Pointer& pointer) {
    pointer.held = false;
    const Ref<Component> pressed = pointer.pressed;
    pointer.pressed = {};
    const PointerEventData data{id, pointer.position, pointer.pressPosition, {}};
    Send(pressed, &PointerHandler::OnPointerUp, data);
    // Pressing one button and lifting over another sends up to the first and clicks neither. The
    // first test keeps two empty refs from counting as a match.
    if (pressed && pressed == pointer.hovered) {
        Send(pressed, &PointerHandler::OnPointerClick, data);
    }
}

EventSystem::Hit EventSystem::Raycast(Vector2 position, const std::vector<Graphic*>& graphics) {
    for (const Graphic* graphic : graphics) {
        if (graphic->HitTest(position)) {
            // The first hit ends the search even when no handler is found, so a plain panel still
            // covers what lies behind it.
            return {true, HandlerOf(*graphic)};
        }
    }
    return {};
}

} // namespace engine::ui
