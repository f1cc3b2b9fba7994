#pragma once
// An immediate-mode GUI for debug overlays, drawn over every canvas. Code that wants controls adds a
// pass; every frame, right after input has taken in the frame's touches and mouse, each pass calls the
// controls it wants this frame, and each call both puts the control on screen and answers for it:
// `Button` is true in the frame a pointer that went down on it lifts on it. Nothing is kept between
// frames but the control each pointer pressed, so a control a pass stops calling is simply gone.
//
// Rectangles are in screen pixels from the top-left corner, y down, the way an overlay is laid out by
// hand. A pointer that goes down on a control belongs to the GUI until it lifts: the canvases never
// hear it (see `Claims`), so a debug button over a menu does not press the menu too.

#include "engine/core/Event.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/TextLayout.hpp"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class DrawList;
class Font;
} // namespace engine

namespace engine::ui {

// A control's place: its top-left corner and size in screen pixels, y down.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // `point` is in the same y-down pixels; edges included.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr bool operator==(const GuiRect&) const = default;
};

class ImmediateGui {
public:
    // Glyph height of control labels, in screen pixels.
    static constexpr int LABEL_PIXEL_SIZE = 16;

    // A pointer as the frame sees it, in screen pixels from the bottom-left corner, y up.
    struct Pointer {
        int id = 0;
        Vector2 position;
        bool pressed = false;  // went down this frame
        bool released = false; // went up this frame
    };

    ImmediateGui();
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The GUI of the running UI, or none.
    static ImmediateGui* current();

    // `pass` is called once a frame, with this GUI, for as long as the subscription lives.
    Subscription AddPass(std::function<void(ImmediateGui&)> pass);

    // One frame: forgets the last frame's controls and runs every pass against `pointers` on a screen
    // `screenHeight` pixels high.
    void RunPasses(std::span<const Pointer> pointers, float screenHeight);
    // Whether the pointer went down on a control and has not lifted before this frame.
    bool Claims(int pointerId) const;

    // A push button with a centred label; true in the frame a pointer that pressed it lifts on it.
    bool Button(const GuiRect& rect, std::string_view label);

    // Appends the frame's controls to `drawList`, whose space is screen pixels with y up.
    void Draw(DrawList& drawList) const;
    bool empty() const { return m_boxes.empty(); }

private:
    struct Box {
        GuiRect rect;
        Color32 fill;
    };
    struct Label {
        TextLayout layout;
        Vector2 centre; // y-down pixels
    };

    // Where `pointer` is in y-down pixels.
    Vector2 TopDown(const Pointer& pointer) const;

    Event<ImmediateGui&> m_passes;
    std::shared_ptr<Font> m_font;
    // During a pass: the frame's pointers and the screen's height.
    std::span<const Pointer> m_pointers;
    float m_screenHeight = 0.0f;
    // The control each pointer went down on, until it lifts.
    std::map<int, GuiRect> m_pressed;
    // Pointers that lifted this frame, forgotten at the next.
    std::vector<int> m_lifted;
    std::vector<Box> m_boxes;
    std::vector<Label> m_labels;
};

} // namespace engine::ui
