#include "app/NetworkSession.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkNotification.hpp"
#include "engine/net/NetworkSystem.hpp"

bool NetworkSession::Start(const RunnerOptions& options) {
    RecordNotifications();
    engine::GameObject& object = engine::GameObject::Create("NetworkManager");
    engine::DontDestroyOnLoad(object);
    m_manager = &object.AddComponent<engine::NetworkManager>();
    m_manager->m_playerTemplate = "Player";
    if (!options.connectUri.empty()) {
        if (!m_manager->StartClient(options.connectUri)) {
            engine::Log::Error("Cannot join " + options.connectUri);
            return false;
        }
        return true;
    }
    if (options.hostPort) {
        m_manager->m_port = static_cast<std::uint16_t>(*options.hostPort);
        m_manager->m_maxConnections = 2;
    } else {
        m_manager->m_maxConnections = 1;
    }
    if (!m_manager->StartHost()) {
        engine::Log::Error("Cannot start the game host on UDP port " + std::to_string(m_manager->m_port));
        return false;
    }
    return true;
}

void NetworkSession::RecordNotifications() {
    m_notifications =
        engine::NetworkSystem::Get().notifications.Add([](const engine::NetworkNotification& notification) {
            nlohmann::json fields = {{"event", std::string(engine::NotificationName(notification.kind))},
                                     {"side", std::string(notification.side)}};
            if (notification.connectionId != 0) {
                fields["connection"] = notification.connectionId;
            }
            if (notification.netId != 0) {
                fields["netId"] = notification.netId;
            }
            if (!notification.text.empty()) {
                fields["text"] = notification.text;
            }
            engine::EventRecorder::Record("net", std::move(fields));
        });
}
