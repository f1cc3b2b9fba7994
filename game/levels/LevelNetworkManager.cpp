/*
 * Holds a level frozen until the signal that the game can begin. Awake shows the waiting overlay
 * and sets the time scale to 0, Start subscribes to the ready signal and reports this client, and
 * the signal's handler sets the scale back to 1 and hides the overlay. The time scale is global
 * and outlives the scene, so OnDestroy restores it as well.
 */
#include "game/levels/LevelNetworkManager.hpp"

#include "game/core/utils/ZetDebug.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/ui/dialogs/UINetworkWaiter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"

void LevelNetworkManager::Awake() {
    m_networkWaiter = engine::FindObjectOfType<UINetworkWaiter>();
    if (UINetworkWaiter* waiter = m_networkWaiter.get()) {
        // Alone, nobody else is waited for: the level is only getting ready.
        const Network::ZetNetworkManager* manager = Network::ZetNetworkManager::Instance();
        // A missing network manager is treated like an offline one.
        const bool alone = manager == nullptr || manager->NetworkType() == Network::ZetNetworkType::Offline;
        waiter->SetWaiterTextKey(alone ? "ui.common.loading" : "ui.multiplayer.waiting");
        waiter->SetWaiterActive(true);
    }
    engine::Time::setTimeScale(0.0f);
}

void LevelNetworkManager::Start() {
    m_networkManager = Network::ZetNetworkManager::Instance();
    if (Network::ZetNetworkManager* manager = m_networkManager.get()) {
        // Subscribed before the ready message is sent, so that a start signal that follows at once
        // is not missed.
        m_gameReady = manager->OnGameReady.Add([this] { NetworkManagerOnOnGameReady(); });
    }
    ZetDebug::Log(*this, "Sending PlayerReadyMessage");
    ServerRequest::Send(PlayerReadyMessage{});
}

void LevelNetworkManager::NetworkManagerOnOnGameReady() {
    ZetDebug::Log(*this, "GameStartMessage handled");
    engine::EventRecorder::Record("level", {{"event", "start"}, {"scene", gameObject().scene().name()}});
    engine::Time::setTimeScale(1.0f);
    if (UINetworkWaiter* waiter = m_networkWaiter.get()) {
        waiter->SetWaiterActive(false);
    }
}

void LevelNetworkManager::OnDestroy() {
    // The callback captures this object, so the subscription is dropped before the object goes.
    m_gameReady.Reset();
    // A level left before it started must not leave the next scene frozen.
    engine::Time::setTimeScale(1.0f);
}
