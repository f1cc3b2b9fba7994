#pragma once
// The run's network game, through the game's network manager: alone unless --host opens it to one
// more device or --connect joins a host. Every notification of the layer goes to the event stream.

#include "app/RunnerOptions.hpp"

#include "engine/core/Subscription.hpp"

namespace Network {
class ZetNetworkManager;
}

class NetworkSession {
public:
    // Creates the surviving network manager object and starts the host or client the options ask
    // for; false, after an error line, when it cannot start.
    bool Start(const RunnerOptions& options);

private:
    void RecordNotifications();

    Network::ZetNetworkManager* m_manager = nullptr;
    engine::Subscription m_notifications;
};
