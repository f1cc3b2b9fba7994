#pragma once
// The waiting overlay: it covers the screen with a turning spinner and a line of text while a level
// waits for everybody to be ready, so nobody plays before the start.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <string>

namespace engine::ui {
class Text;
}

class UINetworkWaiter : public engine::Component {
public:
    // Over the level's controls and windows.
    static constexpr int SORTING_ORDER = 300;

    // Settings: the overlay object and its text.
    engine::Ref<engine::GameObject> m_networkWaiter;
    engine::Ref<engine::ui::Text> m_waiterText;

    // A canvas of its own in the active scene, the overlay hidden.
    static UINetworkWaiter& Build();

    void SetWaiterActive(bool active);
    // The line under the spinner: the text of a localization key.
    void SetWaiterTextKey(const std::string& key);
    bool IsWaiterActive() const;

    void Describe(nlohmann::json& out) const override;

private:
    engine::Ref<engine::Transform> m_spinner;
    engine::TweenHandle m_turning;
};
