/*
 * Holds the replicated description of the current game and guards who may change it. The server's
 * setters store the values of a load together with its load type, and the client hooks pass level
 * and shop changes on to the game context and the message bus. Values of earlier loads are not
 * cleared, so a reader has to look at the load type first to know which of them apply. The object
 * sits beside the two messaging components and is reached through one process-wide reference.
 */
#include "game/network/ZetNetworkContext.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/network/ZetClientMessaging.hpp"
#include "game/network/ZetServerMessaging.hpp"

#include <nlohmann/json.hpp>

namespace Network {

// All components go on one object because ServerMessaging and ClientMessaging find their halves
// with GetComponent on it. The manager instantiates this template by name when its server starts,
// so it has to be registered before that.
void ZetNetworkContext::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        root.AddComponent<ZetNetworkContext>();
        root.AddComponent<ZetServerMessaging>();
        root.AddComponent<ZetClientMessaging>();
    });
}

ZetServerMessaging* ZetNetworkContext::ServerMessaging() const {
    return GetComponent<ZetServerMessaging>();
}

ZetClientMessaging* ZetNetworkContext::ClientMessaging() const {
    return GetComponent<ZetClientMessaging>();
}

void ZetNetworkContext::Awake() {
    // The newest context takes over the reference, even while an older one still exists.
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ZetNetworkContext::OnDestroy() {
    // If a newer context has already taken over, the end of the older one must not clear the
    // reference.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

std::optional<UnlockedShop> ZetNetworkContext::CurrentShop() const {
    // A shop that was set with no items gives an empty UnlockedShop, not none, so callers can tell
    // "owns nothing" from "not known yet".
    const ShopList& items = m_currentShop;
    return items ? std::optional<UnlockedShop>(UnlockedShop{*items}) : std::nullopt;
}

void ZetNetworkContext::ServerSetCurrentLevel(std::int32_t level) {
    if (!engine::RequireServer(
            "System.Void Network.ZetNetworkContext::ServerSetCurrentLevel(System.Int32)")) {
        return;
    }
    m_currentLevel = level;
    // Generator values and map text from earlier loads stay as they were; this type tells readers
    // to use the level id.
    m_currentLoadType = LoadType::Level;
}

void ZetNetworkContext::ServerSetLevelAsset(const std::string& levelAsset) {
    if (!engine::RequireServer("System.Void Network.ZetNetworkContext::ServerSetLevelAsset(System.String)")) {
        return;
    }
    m_levelAsset = std::optional<std::string>(levelAsset);
    m_currentLoadType = LoadType::LevelAsset;
}

void ZetNetworkContext::ServerSetMapEditorLevel(const std::string& levelAsset) {
    if (!engine::RequireServer(
            "System.Void Network.ZetNetworkContext::ServerSetMapEditorLevel(System.String)")) {
        return;
    }
    m_levelAsset = std::optional<std::string>(levelAsset);
    // The text shares its field with ServerSetLevelAsset, so only the load type tells a map being
    // tried from a level sent as text.
    m_currentLoadType = LoadType::MapTest;
}

void ZetNetworkContext::ServerSetCurrentGenerator(std::int32_t generatorLevel, std::int32_t complexity,
                                                  std::int32_t generationSeed) {
    if (!engine::RequireServer(
            "System.Void Network.ZetNetworkContext::ServerSetCurrentGenerator(System.Int32,"
            "System.Int32,System.Int32)")) {
        return;
    }
    m_generatorComplexity = complexity;
    m_currentGeneratorLevel = generatorLevel;
    m_generationSeed = generationSeed;
    m_currentLoadType = LoadType::Generator;
}

void ZetNetworkContext::ServerSetCurrentShop(const UnlockedShop& unlockedShop) {
    if (!engine::RequireServer("System.Void Network.ZetNetworkContext::ServerSetCurrentShop(UnlockedShop)")) {
        return;
    }
    m_currentShop = ShopList(unlockedShop.m_items);
}

void ZetNetworkContext::SetPlayersCount(std::int32_t playersCount) {
    if (!engine::RequireServer("System.Void Network.ZetNetworkContext::SetPlayersCount(System.Int32)")) {
        return;
    }
    m_playersCount = playersCount;
}

void ZetNetworkContext::OnCurrentLevelChanged(std::int32_t /*oldValue*/, std::int32_t newValue) {
    if (!engine::RequireClient(
            "System.Void Network.ZetNetworkContext::OnCurrentLevelChanged(System.Int32,System.Int32)")) {
        return;
    }
    Context* const context = Context::Instance();
    // Without a game context the change is dropped here; it is not kept for later.
    if (context == nullptr) {
        return;
    }
    context->SetCurrentLevelId(newValue);
    context->OpenLevel(newValue);
}

void ZetNetworkContext::OnCurrentShopChanged(const ShopList& /*oldValue*/, const ShopList& /*newValue*/) {
    if (!engine::RequireClient(
            "System.Void Network.ZetNetworkContext::OnCurrentShopChanged(UnlockedShop,UnlockedShop)")) {
        return;
    }
    // The event carries no list, so listeners fetch the new one through CurrentShop.
    Messenger::Invoke(Events::ClientOnShopChanged);
}

void ZetNetworkContext::Describe(nlohmann::json& out) const {
    out["currentLevel"] = m_currentLevel.get();
    out["currentGeneratorLevel"] = m_currentGeneratorLevel.get();
    out["generatorComplexity"] = m_generatorComplexity.get();
    out["generationSeed"] = m_generationSeed.get();
    out["playersCount"] = m_playersCount.get();
    // A text that was never set appears as JSON null, which keeps it distinct from an empty text.
    out["levelAsset"] = m_levelAsset.get() ? nlohmann::json(*m_levelAsset.get()) : nlohmann::json();
    out["currentShop"] = m_currentShop.get() ? nlohmann::json(*m_currentShop.get()) : nlohmann::json();
    out["loadType"] = ToString(m_currentLoadType.get());
}

} // namespace Network
