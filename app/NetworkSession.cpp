#include "app/NetworkSession.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkNotification.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "game/network/ZetNetworkManager.hpp"

bool NetworkSession::Start(const RunnerOptions& options) {
    RecordNotifications();
    m_manager = &Network::ZetNetworkManager::Create();
    if (!options.connectUri.empty()) {
        if (!m_manager->ZetStartClient(options.connectUri)) {
            engine::Log::Error("Cannot join " + options.connectUri);
            return false;
        }
        return true;
    }
    if (options.hostPort) {
        m_manager->m_port = static_cast<std::uint16_t>(*options.hostPort);
        if (!m_manager->ZetStartHost()) {
            engine::Log::Error("Cannot start the game host on UDP port " + std::to_string(m_manager->m_port));
            return false;
        }
        return true;
    }
    return m_manager->ZetStartOffline();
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
