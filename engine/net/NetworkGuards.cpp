/*
 * Answers, at the start of a guarded method, whether this process's server or client is active;
 * the state is asked for anew on each call, so the warning repeats for every call made while that
 * side is inactive.
 */
#include "engine/net/NetworkGuards.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkServer.hpp"

#include <string>

namespace engine {

bool RequireServer(std::string_view signature) {
    if (NetworkServer::active()) {
        return true;
    }
    Log::Warning("[Server] function '" + std::string(signature) + "' called when server was not active");
    return false;
}

bool RequireClient(std::string_view signature) {
    if (NetworkClient::active()) {
        return true;
    }
    Log::Warning("[Client] function '" + std::string(signature) + "' called when client was not active");
    return false;
}

} // namespace engine
