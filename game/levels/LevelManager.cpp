/*
 * Runs one catalogue level from its title toast to the summary. Bus events feed the counters; when
 * the host gets the level-end event it sends GameEndMessage, moves the network context to the next
 * level and switches the scene. The message handler does each device's part: it unlocks the next
 * level or marks the end of the catalogue, then hands over the results. Both halves ask NextLevel,
 * which works from the id stored in Start, so they agree even after the current level has moved
 * on.
 */
#include "game/levels/LevelManager.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/core/utils/ZetDebug.hpp"
#include "game/levels/LevelResults.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkServer.hpp"

#include <nlohmann/json.hpp>

const Messenger::HandlerTable& LevelManager::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::ServerOnLevelEnded, &LevelManager::OnLevelEnded},
        {Events::ClientOnCoinCollected, &LevelManager::OnCoinCollected},
        {Events::ClientLocalOnPlayerDied, &LevelManager::OnPlayerRespawned},
    };
    return table;
}

void LevelManager::Awake() {
    Messenger::RegisterAll(this);
    // The handler captures this object, so OnDestroy has to remove it.
    engine::NetworkClient::Get().RegisterHandler<GameEndMessage>(
        [this](engine::NetworkConnection&, const GameEndMessage&) { OnGameEnded(); });
}

void LevelManager::OnDestroy() {
    engine::NetworkClient::Get().UnregisterHandler<GameEndMessage>();
}

void LevelManager::Start() {
    m_levelId = Context::Instance()->CurrentLevelId();
    m_levelNumber = Context::Instance()->GetLevelIndex(m_levelId);
    if (const LocalizationManager* localization = LocalizationManager::Instance()) {
        Toast::Show(localization->GetTextByKey(m_levelText) + " " + std::to_string(m_levelNumber));
    }
    m_startTime = engine::Time::unscaledTimeAsDouble();
}

// GetLevelIndex counts from 1 and the list from 0, so this level's index is the list position of
// the next one. In a list of 10, level 3 gives levels[3], the fourth; level 10 fails the size test
// and gives null, as does an index below 1. The pointer refers into the catalogue's own list, so
// the caller must not free it.
const LevelItemData* LevelManager::NextLevel() const {
    const std::vector<LevelItemData>& levels = Context::LevelViewData().m_items;
    const int index = Context::Instance()->GetLevelIndex(m_levelId);
    return index >= 1 && static_cast<std::size_t>(index) < levels.size()
               ? &levels[static_cast<std::size_t>(index)]
               : nullptr;
}

void LevelManager::OnCoinCollected() {
    ++m_coins;
}

void LevelManager::OnPlayerRespawned() {
    ++m_deaths;
}

void LevelManager::OnLevelEnded() {
    // On a device that is not the server the event ends here; its part is done when the message
    // arrives.
    if (m_ended || !engine::NetworkServer::active()) {
        return;
    }
    m_ended = true;
    engine::NetworkServer::Get().SendToAll(GameEndMessage{});
    if (const LevelItemData* next = NextLevel()) {
        if (Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance()) {
            // Set before the scene switch is requested, so the next level is already current when
            // the summary loads.
            context->ServerSetCurrentLevel(next->m_id);
        }
    }
    // Through the delayed switch, so every client, the host's own included, takes the end message
    // while this scene still exists.
    if (Network::ZetNetworkManager* manager = Network::ZetNetworkManager::Instance()) {
        manager->ServerSwitchScene(std::string(Scenes::POST_LEVEL));
    }
}

void LevelManager::OnGameEnded() {
    ZetDebug::Log(*this, "GameEndMessage received");
    const LevelItemData* next = NextLevel();
    if (next != nullptr) {
        // Comes before Finish, which saves the context as its last step, so the unlock is made by
        // the time of that save.
        Context::Instance()->OpenLevel(next->m_id);
    } else {
        Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::END, true);
    }
    LevelResults::Now(m_coins, m_deaths, m_enemies, m_startTime).Finish();
    ZetDebug::Log(*this, "Coins data written to Mail " + std::to_string(m_coins));
}

void LevelManager::Describe(nlohmann::json& out) const {
    out["levelId"] = m_levelId;
    out["levelNumber"] = m_levelNumber;
    out["coins"] = m_coins;
    out["deaths"] = m_deaths;
    out["ended"] = m_ended;
}
