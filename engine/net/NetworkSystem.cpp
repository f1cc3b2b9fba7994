#include "engine/net/NetworkSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {
namespace {
// A tick falls on the frame that reaches its time within this (seconds), so the rounding of frame
// times never pushes a tick to the frame after.
constexpr double TICK_TOLERANCE = 0.002;
} // namespace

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

void NetworkSystem::setTickRate(float ticksPerSecond) {
    m_tickRate = std::clamp(ticksPerSecond, 1.0f, 1000.0f);
}

void NetworkSystem::DeliverLocal() {
    if (NetworkConnection* connection = m_client->connection()) {
        connection->DeliverPending();
    }
}

void NetworkSystem::BeginFrame() {
    const double now = Time::unscaledTimeAsDouble();
    m_tickDue = now + TICK_TOLERANCE >= m_nextTick;
    if (m_tickDue) {
        m_nextTick += 1.0 / m_tickRate;
        // After a long frame the ticks start again from now rather than catch up.
        if (m_nextTick <= now) {
            m_nextTick = now + 1.0 / m_tickRate;
        }
    }
    DeliverLocal();
}

void NetworkSystem::FixedStep() {
    DeliverLocal();
}

void NetworkSystem::NetworkReceive() {
    m_server->Receive();
    m_client->Receive();
    DeliverLocal();
}

void NetworkSystem::AfterUpdate() {
    DeliverLocal();
}

void NetworkSystem::NetworkSend() {
    DeliverLocal();
    m_server->Send();
    m_client->Send();
    DeliverLocal();
}

void NetworkSystem::EndFrame() {
    DeliverLocal();
}

} // namespace engine
