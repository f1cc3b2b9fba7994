#include "engine/net/NetworkNotification.hpp"

namespace engine {

std::string_view NotificationName(NetworkNotification::Kind kind) {
    using Kind = NetworkNotification::Kind;
    switch (kind) {
    case Kind::ServerStarted:
        return "server_started";
    case Kind::ServerStopped:
        return "server_stopped";
    case Kind::ServerClientConnected:
    case Kind::ClientConnected:
        return "connected";
    case Kind::ServerClientDisconnected:
    case Kind::ClientDisconnected:
        return "disconnected";
    case Kind::ServerClientReady:
        return "client_ready";
    case Kind::ClientRefused:
        return "refused";
    case Kind::ClientSceneReady:
        return "scene_ready";
    case Kind::Spawned:
        return "spawned";
    case Kind::Destroyed:
        return "destroyed";
    }
    return "unknown";
}

} // namespace engine
