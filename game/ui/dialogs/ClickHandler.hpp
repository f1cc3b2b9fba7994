#pragma once
// What a button of a window or menu does when clicked, kept on the button's own object so the action
// lives exactly as long as the button. Actions reach other objects through weak handles, so a click
// after they have gone does nothing. Every click also plays the interface's click sound, at the
// player's interface volume.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>

#include <string_view>

namespace engine {
class AudioSource;
}

namespace engine::ui {
class Button;
}

class ClickHandler : public engine::Component {
public:
    // Runs `action` on every click of `button`, which must be on the handler's object.
    static ClickHandler& Bind(engine::ui::Button& button, std::function<void()> action);
    // An action that calls `method` on `target` while the target is still there.
    template <class T> static std::function<void()> Call(T& target, void (T::*method)()) {
        return [ref = engine::Ref<T>(&target), method] {
            if (T* live = ref.get()) {
                (live->*method)();
            }
        };
    }

    // Clicks of the button so far, for looking at runs.
    int clicks() const { return m_clicks; }
    void Describe(nlohmann::json& out) const override;

    static constexpr std::string_view CLICK_CLIP = "ui_click";

private:
    void PlayClick() const;

    std::function<void()> m_action;
    engine::Ref<engine::AudioSource> m_sound;
    engine::Subscription m_subscription;
    int m_clicks = 0;
};
