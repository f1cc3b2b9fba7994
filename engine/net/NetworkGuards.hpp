#pragma once
// The guards of server-only and client-only methods. A guarded method starts with
//
//     if (!engine::RequireServer("System.Void
//     Network.ZetNetworkContext::ServerSetCurrentLevel(System.Int32)")) {
//         return;
//     }
//
// and so does nothing, with the standard warning naming its signature, where that side is not active.

#include <string_view>

namespace engine {

// True when the local server is active; otherwise logs
// "[Server] function '<signature>' called when server was not active".
bool RequireServer(std::string_view signature);
// True when the local client is active; otherwise logs
// "[Client] function '<signature>' called when client was not active".
bool RequireClient(std::string_view signature);

} // namespace engine
