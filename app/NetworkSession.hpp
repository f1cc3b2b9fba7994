#pragma once
// The run's network game: offline play is a host limited to one connection; --host opens it to one
// more device; --connect joins a host. Every notification of the layer goes to the event stream.

#include "app/RunnerOptions.hpp"

#include "engine/core/Subscription.hpp"

namespace engine {
class NetworkManager;
}

class NetworkSession {
public:
    // Creates the surviving network manager object and starts the host or client the options ask
    // for; false, after an error line, when it cannot start.
    bool Start(const RunnerOptions& options);

private:
    void RecordNotifications();

    engine::NetworkManager* m_manager = nullptr;
    engine::Subscription m_notifications;
};
