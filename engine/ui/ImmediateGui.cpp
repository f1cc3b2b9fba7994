/*
 * Runs the registered passes once a frame and queues the boxes and labels their calls ask for.
 * RunPasses clears the previous frame, then lends the pointers and screen height to the passes;
 * Button reads them, records presses in m_pressed and queues what Draw emits. Draw must follow
 * RunPasses, as it reuses that height to flip y.
 */
#include "engine/ui/ImmediateGui.hpp"

#include "engine/core/Assert.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/FontLibrary.hpp"

#include <array>

namespace engine::ui {

namespace {

ImmediateGui* g_currentGui = nullptr;

constexpr float GUI_BORDER = 1.0f;
constexpr Color32 GUI_BORDER_COLOR{255, 255, 255, 150};
constexpr Color32 GUI_LABEL_COLOR{255, 255, 255, 255};

constexpr Color32 GUI_FILL{40, 40, 48, 210};
constexpr Color32 GUI_HOVERED_FILL{75, 75, 85, 225};
constexpr Color32 GUI_PRESSED_FILL{110, 110, 120, 235};

// A plain quad over `rect`, given y-down, on a screen `height` pixels high.
void AppendGuiRect(DrawList& drawList, SortKey key, const GuiRect& rect, float height, Color32 color) {
    // A box at y 10, 30 high, on a 600-pixel screen spans 560 to 590 with y up.
    const float bottom = height - (rect.y + rect.height);
    const float top = height - rect.y;
    const float left = rect.x;
    const float right = rect.x + rect.width;
    drawList.AppendQuad(key, nullptr, BlendMode::Alpha,
                        {Vertex{left, top, color}, Vertex{right, top, color}, Vertex{right, bottom, color},
                         Vertex{left, bottom, color}});
}

} // namespace

ImmediateGui::ImmediateGui() {
    ZET_ASSERT(g_currentGui == nullptr, "Only one immediate GUI may run at a time; install the UI once");
    g_currentGui = this;
}

ImmediateGui::~ImmediateGui() {
    if (g_currentGui == this) {
        g_currentGui = nullptr;
    }
}

ImmediateGui* ImmediateGui::current() {
    return g_currentGui;
}

Subscription ImmediateGui::AddPass(std::function<void(ImmediateGui&)> pass) {
    return m_passes.Add(std::move(pass));
}

void ImmediateGui::RunPasses(std::span<const Pointer> pointers, float screenHeight) {
    // Lifts are forgotten one frame late, so Claims still answers true in the frame the pointer
    // lifts.
    for (const int id : m_lifted) {
        m_pressed.erase(id);
    }
    m_lifted.clear();
    m_boxes.clear();
    m_labels.clear();
    // A held press keeps the frame going even without passes; otherwise its lift would go
    // unnoticed and the claim would stay.
    if (m_passes.empty() && m_pressed.empty()) {
        return;
    }
    m_pointers = pointers;
    m_screenHeight = screenHeight;
    m_passes.Invoke(*this);
    // Looks at the pointers themselves, so a lift counts even if its control was not called this
    // frame.
    for (const Pointer& pointer : pointers) {
        if (pointer.released && m_pressed.contains(pointer.id)) {
            m_lifted.push_back(pointer.id);
        }
    }
    m_pointers = {};
}

bool ImmediateGui::Claims(int pointerId) const {
    return m_pressed.contains(pointerId);
}

Vector2 ImmediateGui::TopDown(const Pointer& pointer) const {
    return {pointer.position.x, m_screenHeight - pointer.position.y};
}

bool ImmediateGui::Button(const GuiRect& rect, std::string_view label) {
    bool clicked = false;
    bool hovered = false;
    bool pressed = false;
    for (const Pointer& pointer : m_pointers) {
        const bool inside = rect.Contains(TopDown(pointer));
        // Where different rectangles overlap, the control called first takes the press and keeps
        // it.
        if (pointer.pressed && inside && !m_pressed.contains(pointer.id)) {
            m_pressed[pointer.id] = rect;
        }
        const auto press = m_pressed.find(pointer.id);
        // A control is known by its exact rectangle: if that changes during a hold, the press no
        // longer matches, though the pointer stays claimed.
        const bool mine = press != m_pressed.end() && press->second == rect;
        hovered = hovered || inside;
        pressed = pressed || (mine && !pointer.released);
        // Going down and lifting within one frame still clicks, because the press was recorded
        // just above; lifting outside does not.
        clicked = clicked || (mine && pointer.released && inside);
    }
    m_boxes.push_back({rect, pressed ? GUI_PRESSED_FILL : hovered ? GUI_HOVERED_FILL : GUI_FILL});
    // Tried again on later calls while there is no font; until then the button works without its
    // label.
    if (!m_font) {
        m_font = FontLibrary::Get(FontLibrary::DEFAULT_FAMILY, LABEL_PIXEL_SIZE);
    }
    if (m_font && !label.empty()) {
        m_labels.push_back(
            {TextLayout(*m_font, label, {TextAnchor::MiddleCenter, TextAlignment::Center, 1.0f}),
             {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}});
    }
    return clicked;
}

void ImmediateGui::Draw(DrawList& drawList) const {
    // Boxes first, labels over them; the list keeps the order of equal keys.
    const SortKey key{};
    for (const Box& box : m_boxes) {
        // The border is a full quad under an inset fill: a 100 by 30 box gets a 98 by 28 fill.
        AppendGuiRect(drawList, key, box.rect, m_screenHeight, GUI_BORDER_COLOR);
        const GuiRect inner{box.rect.x + GUI_BORDER, box.rect.y + GUI_BORDER,
                            box.rect.width - 2.0f * GUI_BORDER, box.rect.height - 2.0f * GUI_BORDER};
        AppendGuiRect(drawList, key, inner, m_screenHeight, box.fill);
    }
    const SortKey labels{0, 1, 0.0f};
    for (const Label& label : m_labels) {
        label.layout.AppendTo(
            drawList, labels,
            Affine2D{1.0f, 0.0f, 0.0f, 1.0f, label.centre.x, m_screenHeight - label.centre.y},
            GUI_LABEL_COLOR);
    }
}

} // namespace engine::ui
