#pragma once
// What the layer reports as it runs, for managers, the headless runner's event log and tests: one
// record per connection, disconnection, refusal, spawn, destruction and scene readiness.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct NetworkNotification {
    enum class Kind {
        ServerStarted,
        ServerStopped,
        ServerClientConnected,
        ServerClientDisconnected,
        ServerClientReady,
        ClientConnected,
        ClientDisconnected,
        // The server refused this client (full, other version); `text` says why.
        ClientRefused,
        // A client finished loading the scene the server switched to and is ready for its objects.
        ClientSceneReady,
        Spawned,
        Destroyed,
    };

    Kind kind;
    // "server" or "client": the side that reports.
    std::string_view side;
    std::uint32_t connectionId = 0;
    std::uint32_t netId = 0;
    // Scene name, template name or reason, depending on the kind.
    std::string text;
};

// The event name used in logs: "connected", "disconnected", "refused", "spawned", ...
std::string_view NotificationName(NetworkNotification::Kind kind);

} // namespace engine
