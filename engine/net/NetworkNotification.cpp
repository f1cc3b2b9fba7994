/*
 * Maps each notification kind to a fixed event name; the server's and the client's connects share
 * one name, as do their disconnects, so only the record's side tells them apart.
 */
#include "engine/net/NetworkNotification.hpp"

namespace engine {

std::string_view NotificationName(NetworkNotification::Kind kind) {
    using enum NetworkNotification::Kind;
    switch (kind) {
    case ServerStarted:
        return "server_started";
    case ServerStopped:
        return "server_stopped";
    case ServerClientConnected:
    case ClientConnected:
        return "connected";
    case ServerClientDisconnected:
    case ClientDisconnected:
        return "disconnected";
    case ServerClientReady:
        return "client_ready";
    case ClientRefused:
        return "refused";
    case ClientSceneReady:
        return "scene_ready";
    case Spawned:
        return "spawned";
    case Destroyed:
        return "destroyed";
    }
    // Reached only by a value outside the enumeration, since the switch covers every enumerator.
    return "unknown";
}

} // namespace engine
