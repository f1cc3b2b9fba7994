/*
 * Builds the pedestal's template and keeps its cradle stocked. Each `Update` on an active server
 * asks `OnDisplay` whether the last item made still lies there untaken, and if not calls
 * `MakeItem`, which spawns a replacement and remembers it. An item that has left the cradle is not
 * destroyed, merely no longer tracked.
 */
#include "game/world/mechanisms/Terminal.hpp"

#include "game/core/utils/GameLayers.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/items/ItemBase.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <nlohmann/json.hpp>

namespace {

// The pedestal fills its cell; its cradle is at the top, where the item rests.
constexpr float TERMINAL_CELL_FLOOR = -0.5f;
constexpr engine::Vector2 TERMINAL_PEDESTAL_SIZE{0.8f, 0.78f};
constexpr float TERMINAL_ITEM_LIFT = 0.3f;
constexpr int TERMINAL_SORTING_ORDER = 3;

void BuildTerminal(engine::GameObject& root) {
    NameGameLayers();
    root.setLayer(GROUND_LAYER);
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Static);
    auto& pedestal = root.AddComponent<engine::BoxCollider2D>();
    pedestal.setSize(TERMINAL_PEDESTAL_SIZE);
    // The collider is centred on its offset, so half its height is added to stand it on the cell
    // floor: -0.5 + 0.39 = -0.11, which puts its top at 0.28.
    pedestal.setOffset({0.0f, TERMINAL_CELL_FLOOR + TERMINAL_PEDESTAL_SIZE.y * 0.5f});
    engine::GameObject& picture = engine::GameObject::Create("Picture", &root.transform());
    picture.transform().setLocalPosition({0.0f, TERMINAL_CELL_FLOOR, 0.0f});
    MechanismParts::AddPicture(picture, "terminal", {0.5f, 0.0f}, TERMINAL_SORTING_ORDER);
    engine::GameObject& content = engine::GameObject::Create("Content", &root.transform());
    // Works out at -0.5 + 0.78 + 0.3 = 0.58, a little above the pedestal's top, so a new item does
    // not start with its centre inside the collider.
    content.transform().setLocalPosition({0.0f, TERMINAL_CELL_FLOOR + TERMINAL_PEDESTAL_SIZE.y + TERMINAL_ITEM_LIFT, 0.0f});
    auto& terminal = root.AddComponent<Terminal>();
    terminal.m_itemPfb = std::string(BALL_TEMPLATE);
    terminal.m_content = content.transform();
}

} // namespace

void Terminal::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildTerminal);
}

bool Terminal::OnDisplay() const {
    if (!m_currentItem || !m_content) {
        return false;
    }
    const auto* item = m_currentItem->GetComponent<ItemBase>();
    const engine::Vector3 at = m_currentItem->transform().position();
    const engine::Vector3 cradle = m_content->position();
    const float dx = at.x - cradle.x;
    const float dy = at.y - cradle.y;
    // Squared distances avoid a square root. With a radius of 0.5 the limit is 0.25: an item off
    // by 0.3 both ways (0.18) still counts, one off by 0.4 both ways (0.32) does not. An object
    // without an `ItemBase` is judged by distance alone.
    return (item == nullptr || !item->IsTaken()) && dx * dx + dy * dy <= m_displayRadius * m_displayRadius;
}

void Terminal::Update() {
    if (engine::NetworkServer::active() && !OnDisplay()) {
        MakeItem();
    }
}

void Terminal::MakeItem() {
    if (!m_content) {
        return;
    }
    engine::GameObject* item = engine::Resources::Instantiate(m_itemPfb, m_content->position());
    // A template that yields nothing leaves the count and the current item as they were, so the
    // next `Update` tries again.
    if (item == nullptr) {
        return;
    }
    engine::NetworkServer::Get().Spawn(*item);
    m_currentItem = *item;
    ++m_made;
}

void Terminal::Describe(nlohmann::json& out) const {
    out["item"] = m_itemPfb;
    out["made"] = m_made;
    // The item is remembered where it is made, so a peer that never ran the server reports 0 made
    // and nothing on display.
    out["onDisplay"] = OnDisplay();
}
