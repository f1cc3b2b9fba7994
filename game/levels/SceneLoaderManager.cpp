#include "game/levels/SceneLoaderManager.hpp"

#include "game/network/ZetNetworkManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkServer.hpp"

#include <nlohmann/json.hpp>

void SceneLoaderManager::Start() {
    StartRoutine("Load", Load());
}

engine::Routine SceneLoaderManager::Load() {
    co_await engine::WaitForSeconds{0.25f};
    // A client still joining follows its host: the host's welcome loads the host's scene.
    while (Joining()) {
        co_await engine::NextFrame{};
    }
    // The server moves everybody itself, so server and clients agree on the scene and players are
    // made there.
    if (Network::ZetNetworkManager* manager = Network::ZetNetworkManager::Instance();
        manager != nullptr && engine::NetworkServer::active()) {
        manager->ServerChangeScene(m_loadingScene);
        co_return;
    }
    if (const engine::NetworkClient* client = engine::NetworkClient::activeInstance();
        client != nullptr && client->isConnected()) {
        co_return;
    }
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    const auto inProgress = scenes.currentLoad();
    m_load = inProgress && !inProgress->isDone() ? inProgress : scenes.LoadSceneAsync(m_loadingScene);
    if (!m_load) {
        co_return;
    }
    // The loader scene is replaced when the load finishes, which ends this routine with it.
    while (!m_load->isDone()) {
        if (ProgressBar* bar = m_loadingSlider.get()) {
            bar->setValue(m_load->progress());
        }
        co_await engine::NextFrame{};
    }
}

bool SceneLoaderManager::Joining() {
    const engine::NetworkClient* client = engine::NetworkClient::activeInstance();
    return client != nullptr && !client->isConnected() && !engine::NetworkServer::active();
}

void SceneLoaderManager::Describe(nlohmann::json& out) const {
    out["loadingScene"] = m_loadingScene;
    out["progress"] = m_load ? m_load->progress() : 0.0f;
}
