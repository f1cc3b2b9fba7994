/*
 * Keeps the tally of one generated level and carries it from play to the summary. Bus events raise
 * the counters; on the host the level-end event sends GameEndMessage to everybody and then
 * requests the summary scene. Each device does its own share when that message arrives: it fills
 * the summary's mail and finishes the results.
 */
#include "game/levels/GeneratorManager.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/LevelResults.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkServer.hpp"

#include <nlohmann/json.hpp>

const Messenger::HandlerTable& GeneratorManager::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::ServerOnLevelEnded, &GeneratorManager::ServerOnLevelEnded},
        {Events::ClientLocalOnPlayerDied, &GeneratorManager::ClientOnPlayerRespawned},
        {Events::ClientOnCoinCollected, &GeneratorManager::ClientOnCoinCollected},
        {Events::ClientOnEnemyDied, &GeneratorManager::ClientOnEnemyDied},
    };
    return table;
}

void GeneratorManager::Awake() {
    Messenger::RegisterAll(this);
    // Read in Awake so that the number is there when Start shows it; without a context all three
    // stay at -1.
    if (const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance()) {
        m_levelNumber = context->CurrentGeneratorLevel();
        m_complexity = context->GeneratorComplexity();
        m_seed = context->GenerationSeed();
    }
    // The handler captures this object, so OnDestroy has to remove it.
    engine::NetworkClient::Get().RegisterHandler<GameEndMessage>(
        [this](engine::NetworkConnection&, const GameEndMessage&) { OnGameEnded(); });
}

void GeneratorManager::OnDestroy() {
    engine::NetworkClient::Get().UnregisterHandler<GameEndMessage>();
}

void GeneratorManager::Start() {
    if (const LocalizationManager* localization = LocalizationManager::Instance()) {
        Toast::Show(localization->GetTextByKey(m_generatorKey) + " " + std::to_string(m_levelNumber));
    }
    // Unscaled time keeps running at time scale 0, and LevelResults::Now subtracts this value from
    // the same clock.
    m_startTime = engine::Time::unscaledTimeAsDouble();
}

void GeneratorManager::ClientOnCoinCollected() {
    ++m_coins;
    Messenger::Invoke(Events::ClientOnUIUpdated);
}

void GeneratorManager::ClientOnPlayerRespawned() {
    ++m_deaths;
}

void GeneratorManager::ClientOnEnemyDied() {
    ++m_enemies;
}

void GeneratorManager::ServerOnLevelEnded() {
    // Only the host goes on, and only once, even if the event comes again before the scene
    // changes.
    if (m_ended || !engine::NetworkServer::active()) {
        return;
    }
    m_ended = true;
    // Sent before the load request, because its handler lives in this scene and fills the mail the
    // summary reads.
    engine::NetworkServer::Get().SendToAll(GameEndMessage{});
    ServerRequest::Send(LoadSceneMessage{std::string(Scenes::POST_LEVEL)});
}

void GeneratorManager::OnGameEnded() {
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::END, false);
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::IS_GENERATOR, true);
    // The summary gets the number of the level to come: after level 4 it receives 5.
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::LEVEL_NUMBER, m_levelNumber + 1);
    LevelResults::Now(m_coins, m_deaths, m_enemies, m_startTime).Finish();
}

void GeneratorManager::Describe(nlohmann::json& out) const {
    out["levelNumber"] = m_levelNumber;
    out["complexity"] = m_complexity;
    out["seed"] = m_seed;
    out["coins"] = m_coins;
    out["deaths"] = m_deaths;
    out["enemies"] = m_enemies;
}
