#pragma once
// The run's network game, through the game's network manager: alone unless --host opens it to one
// more device or --connect joins a host. Every notification of the layer goes to the event stream. A
// join that never gets in (nobody answers, or the host refuses) is an error line and ends the run,
// which then fails.

#include "app/RunnerOptions.hpp"

#include "engine/core/Subscription.hpp"

#include <string>

namespace Network {
class ZetNetworkManager;
}

class NetworkSession {
public:
    // Creates the surviving network manager object and starts the host or client the options ask
    // for; false, after an error line, when it cannot start.
    bool Start(const RunnerOptions& options);
    // The join asked for never got in.
    bool hasFailed() const { return m_failed; }

private:
    void RecordNotifications();
    void WatchJoin(const std::string& uri);

    Network::ZetNetworkManager* m_manager = nullptr;
    engine::Subscription m_notifications;
    engine::Subscription m_joined;
    engine::Subscription m_left;
    bool m_inGame = false;
    bool m_failed = false;
};
