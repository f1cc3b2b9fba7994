#pragma once
// A reward chest, local to each device: the first time this device's own player touches it, it is
// recorded as opened in the saved game, pays one reward row drawn from those the player does not own
// yet (coins, or a skin part), saves, opens the chest window on what it paid (the game stands still
// until the player goes on), bursts open with a fanfare and is gone. A
// chest already opened in the saved game is never shown again, also after a restart. Another
// player's touch only removes it on this device.
//
// A chest laid in a map by its tile takes its identity from the level and its cell, so each chest of
// each level is paid once per saved game.

#include "game/core/data/RewardViewData.hpp"
#include "game/core/data/UnlockedSkin.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class Transform;
} // namespace engine

class ChestDialog;

class Chest final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Chest";
    static void RegisterTemplate();
    // Coins paid when no row of the reward table can be paid (every skin part owned, no coin row).
    static constexpr int FALLBACK_COINS = 10;

    // Settings: the chest's identity in the saved game (none: from the level and the cell), its
    // picture, and the effect model copied when it opens.
    std::optional<int> m_id;
    engine::Ref<engine::Transform> m_content;
    engine::Ref<engine::GameObject> m_openParticle;

    // The identity of the chest of level `levelId` at cell (x, y).
    static int IdOf(int levelId, int x, int y);

    int Id() const { return m_id.value_or(-1); }
    // A row of the reward table that the player does not own yet, uniformly at random; a row of
    // FALLBACK_COINS coins when there is none.
    static RewardItemData RollReward();
    // The same draw from `rows` for a player who owns `owned`.
    static RewardItemData RollFrom(const std::vector<RewardItemData>& rows, const UnlockedSkin& owned);
    // Pays the row into the saved game and saves.
    void ProcessReward(const RewardItemData& rewardItemData) const;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    // The window that shows what the chest paid, found when the chest starts; none where the game's
    // windows are not made (a bare test scene), and then the reward is paid without a window.
    engine::Ref<ChestDialog> m_chestDialog;
};
