#pragma once
// What a button of a window or menu does when clicked, kept on the button's own object so the action
// lives exactly as long as the button. Actions reach other objects through weak handles, so a click
// after they have gone does nothing.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>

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

private:
    std::function<void()> m_action;
    engine::Subscription m_subscription;
    int m_clicks = 0;
};
