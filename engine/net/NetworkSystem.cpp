#include "engine/net/NetworkSystem.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

NetworkSystem::NetworkSystem()
    : m_server(std::make_unique<NetworkServer>(*this)), m_client(std::make_unique<NetworkClient>(*this)) {
    m_sceneLoaded = Engine::Get().scenes().sceneLoaded.Add([this](Scene& scene) {
        m_server->OnSceneLoaded(scene);
        m_client->OnSceneLoaded(scene);
    });
}

NetworkSystem::~NetworkSystem() {
    m_client->Disconnect();
    m_server->Shutdown();
}

NetworkSystem& NetworkSystem::Get() {
    if (NetworkSystem* system = Find()) {
        return *system;
    }
    return Engine::Get().AddSystem(std::make_unique<NetworkSystem>());
}

NetworkSystem* NetworkSystem::Find() {
    return Engine::Exists() ? Engine::Get().GetSystem<NetworkSystem>() : nullptr;
}

void NetworkSystem::NetworkReceive() {
    m_server->Receive();
    m_client->Receive();
}

void NetworkSystem::NetworkSend() {
    m_server->Send();
    m_client->Send();
}

} // namespace engine
