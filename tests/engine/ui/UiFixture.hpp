#pragma once
// A headless engine with input and the UI, a canvas on a 1280x720 screen (one screen pixel per
// reference pixel until a test changes the size), and helpers to build widgets and to touch them.

#include "engine/core/Engine.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::ui {

// Writes every pointer event it gets as "<object> <event> <pointer>".
class PointerRecorder final : public Component, public PointerHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : m_log(log) {}
    void OnPointerEnter(const PointerEventData& e) override { Write("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Write("exit", e); }
    void OnPointerDown(const PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Write("click", e); }

private:
    void Write(const char* what, const PointerEventData& e) {
        m_log.push_back(gameObject().name() + " " + what + " " + std::to_string(e.pointerId));
    }
    std::vector<std::string>& m_log;
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Screen::SetSize(1280, 720); }
    ~UiFixture() override { Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT); }

    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 size{100.0f, 100.0f};
        Vector2 position;
    };

    // A widget object with its rect transform under `parent` (the canvas by default).
    RectTransform& Widget(const std::string& name, const Layout& layout, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent != nullptr ? parent : &m_canvas.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.setAnchors(layout.anchorMin, layout.anchorMax);
        rect.setPivot(layout.pivot);
        rect.setSizeDelta(layout.size);
        rect.setAnchoredPosition(layout.position);
        return rect;
    }
    // A touch-catching widget centred at `centre` (screen pixels at the reference size).
    RectTransform& Square(const std::string& name, Vector2 centre, float side = 100.0f) {
        RectTransform& rect = Widget(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {side, side}, centre});
        rect.gameObject().AddComponent<Graphic>();
        return rect;
    }
    PointerRecorder& Record(RectTransform& widget) {
        return widget.gameObject().AddComponent<PointerRecorder>(m_log);
    }

    void Touch(int finger, FingerAction action, Vector2 position) {
        m_input.state().Feed(TouchEvent{7, 1000 + finger, action, position});
    }
    void Frame() { m_engine.RunFrame(1.0f / 60.0f); }
    // Takes and clears the events logged so far.
    std::vector<std::string> Events() { return std::exchange(m_log, {}); }

    HeadlessEngine m_engine;
    UiSystem& m_ui = InstallUi(m_engine);
    InputSystem& m_input = *m_engine.GetSystem<InputSystem>();
    Canvas& m_canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
    std::vector<std::string> m_log;
};

} // namespace engine::ui
