/*
 * Starts the run's network side in one of three ways and watches how a join turns out. Start hooks
 * up the recording of notifications, creates the manager, then joins, hosts or plays offline. For
 * a join, the callbacks of WatchJoin share m_inGame and m_failed, and hasFailed later carries the
 * outcome to the exit code.
 */
#include "app/NetworkSession.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Settings.hpp"
#include "engine/net/NetworkNotification.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "game/network/ZetNetworkDiscovery.hpp"
#include "game/network/ZetNetworkManager.hpp"

bool NetworkSession::Start(const RunnerOptions& options) {
    // Subscribed first, so that notifications sent while the manager starts are recorded too.
    RecordNotifications();
    // Before the manager is made: its discovery reads the setting when it is created.
    if (!options.discoveryAddress.empty()) {
        engine::Settings::SetString(Network::ZetNetworkDiscovery::ADDRESS_SETTING, options.discoveryAddress);
    }
    m_manager = &Network::ZetNetworkManager::Create();
    m_manager->m_showNetworkManagerHud = options.networkHud;
    // An address to join is looked at before a port to host, and with neither the run plays
    // offline.
    if (!options.connectUri.empty()) {
        if (!m_manager->ZetStartClient(options.connectUri)) {
            engine::Log::Error("Cannot join " + options.connectUri);
            return false;
        }
        WatchJoin(options.connectUri);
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

// The two callbacks tell a failed join from a game that ended. A disconnect before any connect
// logs the reason, marks the run as failed and asks it to quit; one after a connect is ignored
// here.
void NetworkSession::WatchJoin(const std::string& uri) {
    engine::NetworkClient& client = engine::NetworkSystem::Get().client();
    m_joined = client.connected.Add([this] { m_inGame = true; });
    // The address is captured by copy, since the callback runs after this method has returned.
    m_left = client.disconnected.Add([this, uri](engine::DisconnectReason reason) {
        if (m_inGame) {
            return;
        }
        const std::string why = reason == engine::DisconnectReason::Lost
                                    ? std::string("no answer from the host")
                                    : std::string(engine::DisconnectReasonText(reason));
        engine::Log::Error("Cannot join " + uri + ": " + why);
        m_failed = true;
        engine::Application::Quit();
    });
}

void NetworkSession::RecordNotifications() {
    m_notifications =
        engine::NetworkSystem::Get().notifications.Add([](const engine::NetworkNotification& notification) {
            nlohmann::json fields = {{"event", std::string(engine::NotificationName(notification.kind))},
                                     {"side", std::string(notification.side)}};
            // Zero ids and empty text are left out, so a reader of the event stream must treat
            // these fields as optional.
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
