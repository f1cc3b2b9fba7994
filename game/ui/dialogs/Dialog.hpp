#pragma once
// The base of every screen-space window: a component on the window object that opens with a short
// scale-up and closes with a scale-down, raising four events around these moments.
//
// Closed, the window object is inactive and its root scaled to nothing. `Show` activates it and grows
// the root to full size, `Hide` shrinks it and then deactivates the object; both animations run on
// real time, so windows animate while the game is paused. There is no stack: any number of windows
// may be open at once, and what lies on top is the order of the window objects under their canvas.
// `Show` during the closing takes the window back from where the closing stood; `Hide` lets a running
// opening finish first; both are written to the run's event record ("ui"). `HideImmediately` closes at once,
// without animation or events, and stops what was still animating, so a window closed by a scene change never
// finishes opening later.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Easing.hpp"
#include "engine/tween/TweenHandle.hpp"

class Dialog : public engine::Component {
public:
    // Settings. The part that is scaled; none scales the dialog's own object.
    engine::Ref<engine::Transform> m_root;
    // Seconds of real time of the opening and of the closing.
    float m_animationTime = 0.15f;
    engine::Ease m_showEase = engine::Ease::OutSine;
    engine::Ease m_hideEase = engine::Ease::InSine;

    // Opening starts; the opening finished; closing starts; the closing finished (just before the
    // object is deactivated).
    engine::Event<> OnShow;
    engine::Event<> OnShown;
    engine::Event<> OnHide;
    engine::Event<> OnHided;

    // Open, opening or closing.
    bool IsActive() const { return m_isActive; }
    engine::Transform& Root() const;

    void Show();
    void Hide();
    void HideImmediately();

    void Describe(nlohmann::json& out) const override;

protected:
    // The last animation started.
    engine::TweenHandle m_animation;

private:
    void Close();

    // The last opening, which a `Hide` lets run on.
    engine::TweenHandle m_opening;
    bool m_isActive = false;
};
