#pragma once
// A terminal: a pedestal that always holds a fresh item. The server makes the item from `m_itemPfb`
// resting in the pedestal's cradle at `m_content` and networks it; once a player has taken it (or it
// has been knocked out of the cradle, or is gone) the next one is made the same way. The item lies on
// the cradle as a free body instead of being frozen there: the hands only reach items whose bodies
// are simulated.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Terminal final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "BallTerminal";
    static void RegisterTemplate();

    // Settings.
    std::string m_itemPfb;
    engine::Ref<engine::Transform> m_content;
    // How far the item may lie from the cradle and still count as on display, world units.
    float m_displayRadius = 0.5f;

    int Made() const { return m_made; }

    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    bool OnDisplay() const;
    void MakeItem();

    engine::Ref<engine::GameObject> m_currentItem;
    int m_made = 0;
};
