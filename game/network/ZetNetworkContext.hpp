#pragma once
// The one networked object that tells every peer what is being played: the hand-made level, the
// generated level with its complexity and seed, the map text, what kind of load that was, how many
// players are connected and which shop items the host owns.
//
// The server writes the values through its setters and they replicate to every client in this
// order, the first being change bit 1: current level, generator level, generator complexity,
// generation seed, players count, level asset, shop, load type. Two of them update the client's own
// game state when they change: a new current level becomes the game context's current level and is
// unlocked, and a new shop list raises "ClientOnShopChanged" on the bus (for every list the server
// stores, even one equal in content). The object survives scene changes and is the process's
// `Instance` from the moment it is made on a peer.

#include "engine/core/Ref.hpp"
#include "engine/net/SyncVar.hpp"
#include "game/core/data/UnlockedShop.hpp"
#include "game/network/LoadType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Network {

class ZetClientMessaging;
class ZetServerMessaging;

class ZetNetworkContext final : public engine::NetworkBehaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "ZetNetworkContext";
    // Registers the networked template "ZetNetworkContext" that the server spawns.
    static void RegisterTemplate();

    // The context of this process, or none before one was made (and after it is gone).
    static ZetNetworkContext* Instance() { return s_instance.get(); }

    // The acknowledged messaging on the context's object.
    ZetServerMessaging* ServerMessaging() const;
    ZetClientMessaging* ClientMessaging() const;

    LoadType CurrentLoadType() const { return m_currentLoadType; }
    std::int32_t PlayersCount() const { return m_playersCount; }
    std::int32_t CurrentLevel() const { return m_currentLevel; }
    std::int32_t CurrentGeneratorLevel() const { return m_currentGeneratorLevel; }
    std::int32_t GeneratorComplexity() const { return m_generatorComplexity; }
    std::int32_t GenerationSeed() const { return m_generationSeed; }
    // None until a level text was set.
    const std::optional<std::string>& LevelAsset() const { return m_levelAsset; }
    // None until the server set the shop.
    std::optional<UnlockedShop> CurrentShop() const;

    // Server only; elsewhere they log the server-only warning and change nothing.
    void ServerSetCurrentLevel(std::int32_t level);
    void ServerSetLevelAsset(const std::string& levelAsset);
    void ServerSetMapEditorLevel(const std::string& levelAsset);
    void ServerSetCurrentGenerator(std::int32_t generatorLevel, std::int32_t complexity,
                                   std::int32_t generationSeed);
    void ServerSetCurrentShop(const UnlockedShop& unlockedShop);
    void SetPlayersCount(std::int32_t playersCount);

    void Awake() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    using ShopList = std::optional<std::vector<std::string>>;

    // Change hooks, client only.
    void OnCurrentLevelChanged(std::int32_t oldValue, std::int32_t newValue);
    void OnCurrentShopChanged(const ShopList& oldValue, const ShopList& newValue);

    inline static engine::Ref<ZetNetworkContext> s_instance;

    engine::SyncVar<std::int32_t> m_currentLevel{
        this, 0, [this](std::int32_t was, std::int32_t now) { OnCurrentLevelChanged(was, now); }};
    engine::SyncVar<std::int32_t> m_currentGeneratorLevel{this, 0};
    engine::SyncVar<std::int32_t> m_generatorComplexity{this, 0};
    engine::SyncVar<std::int32_t> m_generationSeed{this, 0};
    engine::SyncVar<std::int32_t> m_playersCount{this, 0};
    engine::SyncVar<std::optional<std::string>> m_levelAsset{this, std::nullopt};
    engine::SyncVar<ShopList> m_currentShop{
        this, std::nullopt,
        [this](const ShopList& was, const ShopList& now) { OnCurrentShopChanged(was, now); },
        engine::SyncVarChange::EveryWrite};
    engine::SyncVar<LoadType> m_currentLoadType{this, LoadType::Scene};
};

} // namespace Network
