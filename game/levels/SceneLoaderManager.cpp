#include "game/levels/SceneLoaderManager.hpp"

#include "game/network/ZetNetworkManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/net/NetworkServer.hpp"

#include <nlohmann/json.hpp>

void SceneLoaderManager::Start() {
    StartRoutine("Load", Load());
}

engine::Routine SceneLoaderManager::Load() {
    co_await engine::WaitForSeconds{0.25f};
    // The server moves everybody itself, so server and clients agree on the scene and players are
    // made there.
    if (Network::ZetNetworkManager* manager = Network::ZetNetworkManager::Instance();
        manager != nullptr && engine::NetworkServer::active()) {
        manager->ServerChangeScene(m_loadingScene);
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

void SceneLoaderManager::Describe(nlohmann::json& out) const {
    out["loadingScene"] = m_loadingScene;
    out["progress"] = m_load ? m_load->progress() : 0.0f;
}
