/*
 * Builds the reward chest and runs it from placement to payout. Start settles the identity and
 * hides a chest that the saved game lists as opened; otherwise it looks for the dialog and starts
 * the idle motion. OnTriggerEnter2D does the rest in one pass: it marks the chest opened, draws a
 * row with RollReward, pays it with ProcessReward, shows it and removes the object. The identity
 * must be set before the touch, since Id gives -1 without one.
 */
#include "game/world/collectibles/Chest.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/core/utils/ZetDebug.hpp"
#include "game/effects/EffectCopy.hpp"
#include "game/ui/dialogs/ChestDialog.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/world/collectibles/IdleMotion.hpp"
#include "game/world/mechanisms/LevelEvents.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/Collider2D.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr engine::Vector2 CHEST_REST_SCALE{1.0f, 1.05f};
constexpr engine::Vector2 CHEST_SQUASHED_SCALE{1.05f, 0.95f};
// The chest stands on its cell's floor.
constexpr float CHEST_CELL_FLOOR = -0.5f;
constexpr int CHEST_SORTING_ORDER = 6;
// Cells of a level map lie within +-500 of the origin, so a chest's identity holds its level and cell.
constexpr int CHEST_CELL_RANGE = 1000;
// Shifts cells -500 to 499 to 0 to 999, so each coordinate fills three decimal digits of the
// identity and negative cells cause no clash.
constexpr int CHEST_CELL_ORIGIN = 500;

// Searches all four lists whatever the row's type. ProcessReward adds no coin row's id to them, so
// coin rows stay open and can be drawn again.
bool Owned(const UnlockedSkin& owned, const std::string& id) {
    for (const std::vector<std::string>* list : {&owned.m_heads, &owned.m_bodies, &owned.m_legs, &owned.m_trails}) {
        if (std::find(list->begin(), list->end(), id) != list->end()) {
            return true;
        }
    }
    return false;
}

void BuildChest(engine::GameObject& root) {
    NameGameLayers();
    MechanismParts::AddSensorBody(root, {0.9f, 0.8f}, {0.0f, CHEST_CELL_FLOOR + 0.4f});
    engine::GameObject& content = engine::GameObject::Create("Content", &root.transform());
    content.transform().setLocalPosition({0.0f, CHEST_CELL_FLOOR, 0.0f});
    MechanismParts::AddPicture(content, "chest", {0.5f, 0.0f}, CHEST_SORTING_ORDER);
    auto& chest = root.AddComponent<Chest>();
    chest.m_content = content.transform();
    engine::GameObject& burst = MechanismParts::AddEffectModel(
        root, "ChestBurst",
        MechanismParts::Sparkles(40, 9.0f, engine::Color::FromHex("#fff7e6"), engine::Color::FromHex("#ffc93c")),
        "chest");
    burst.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    chest.m_openParticle = burst;
}

} // namespace

void Chest::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildChest);
}

// For level 3 and cell (-2, 4) this is (3 * 1000 + 498) * 1000 + 504 = 3498504. With a 32-bit int,
// levels up to 2146 fit for every cell in range. Saved games refer to chests by these numbers, so
// a changed formula would no longer recognise chests already opened.
int Chest::IdOf(int levelId, int x, int y) {
    return (levelId * CHEST_CELL_RANGE + (x + CHEST_CELL_ORIGIN)) * CHEST_CELL_RANGE + (y + CHEST_CELL_ORIGIN);
}

void Chest::Start() {
    if (!m_id) {
        const engine::Vector3 position = transform().position();
        // Floor is needed left of and below the origin: -1.5 belongs to cell -2, while a plain
        // cast would give -1.
        m_id = IdOf(Context::Instance()->CurrentLevelId(), static_cast<int>(std::floor(position.x)),
                    static_cast<int>(std::floor(position.y)));
    }
    if (Context::Data().IsChestWasOpened(*m_id)) {
        gameObject().SetActive(false);
        return;
    }
    if (const DialogSystem* system = DialogSystem::Instance()) {
        m_chestDialog = system->GetDialog<ChestDialog>();
    }
    if (m_content) {
        IdleMotion::Start(*m_content, CHEST_REST_SCALE, CHEST_SQUASHED_SCALE);
    }
}

RewardItemData Chest::RollReward() {
    return RollFrom(Context::RewardViewData().m_items, Context::Data().Main().m_unlockedSkin);
}

RewardItemData Chest::RollFrom(const std::vector<RewardItemData>& rows, const UnlockedSkin& owned) {
    std::vector<const RewardItemData*> open;
    for (const RewardItemData& row : rows) {
        if (!Owned(owned, row.m_id)) {
            open.push_back(&row);
        }
    }
    // Also taken when the table itself is empty, so the draw below has at least one row.
    if (open.empty()) {
        return {RewardType::Coin, "coin_10", "icons/coin", FALLBACK_COINS, "ui.dialog.chest.rewards.coin_10"};
    }
    // The index must stay below the size, so the draw relies on Range leaving out its upper bound.
    return *open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
}

void Chest::ProcessReward(const RewardItemData& rewardItemData) const {
    ::Data& data = Context::Data();
    UnlockedSkin& owned = data.MutableMain().m_unlockedSkin;
    switch (rewardItemData.m_rewardType) {
    case RewardType::None:
        ZetDebug::LogError(*this, "Reward type is null for rewardItemData=" + rewardItemData.m_id);
        break;
    case RewardType::Coin:
        data.AddCoins(rewardItemData.m_amount);
        break;
    case RewardType::Head:
        owned.m_heads.push_back(rewardItemData.m_id);
        break;
    case RewardType::Body:
        owned.m_bodies.push_back(rewardItemData.m_id);
        break;
    case RewardType::Legs:
        owned.m_legs.push_back(rewardItemData.m_id);
        break;
    }
    Context::Instance()->Save();
}

void Chest::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto* identity = other.GetComponentInParent<engine::NetworkIdentity>();
    // The activeSelf test keeps the payout to one: a second touch that arrives before the object
    // is destroyed finds the chest already switched off.
    if (identity == nullptr || other.gameObject().layer() == GROUND_LAYER || !gameObject().activeSelf()) {
        return;
    }
    if (identity->isLocalPlayer()) {
        // Marked before the payment, so the Save at the end of ProcessReward comes after both
        // changes.
        Context::Instance()->OpenChest(Id());
        const RewardItemData reward = RollReward();
        ProcessReward(reward);
        LevelEvents::Record("chest", *this,
                            {{"id", Id()},
                             {"reward", reward.m_id},
                             {"coin", reward.m_rewardType == RewardType::Coin},
                             {"amount", reward.m_amount}});
        if (ChestDialog* window = m_chestDialog.get()) {
            window->Show(reward);
        }
        if (m_openParticle) {
            EffectCopy::Instantiate(*m_openParticle, transform().position());
        }
    }
    // Reached for every networked object that passed the first test, so one that is not the local
    // player removes the chest here without payment.
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
}

void Chest::Describe(nlohmann::json& out) const {
    out["id"] = Id();
    out["opened"] = m_id && Context::Data().IsChestWasOpened(*m_id);
}
