#include "game/ui/dialogs/ClickHandler.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

#include <nlohmann/json.hpp>

ClickHandler& ClickHandler::Bind(engine::ui::Button& button, std::function<void()> action) {
    ClickHandler& handler = button.gameObject().AddComponent<ClickHandler>();
    handler.m_action = std::move(action);
    handler.m_subscription = button.onClick().Add([&handler] {
        ++handler.m_clicks;
        if (handler.m_action) {
            handler.m_action();
        }
    });
    return handler;
}

void ClickHandler::Describe(nlohmann::json& out) const {
    out["clicks"] = m_clicks;
}
