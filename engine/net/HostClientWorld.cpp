#include "engine/net/HostClientWorld.hpp"

#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"

namespace engine {

ClientWorld::SceneStep HostClientWorld::EnterScene(const std::string& /*sceneName*/, bool welcome) {
    // The server's later switches reached this client when the server started them.
    return welcome ? SceneStep::Finish : SceneStep::Ignore;
}

NetworkIdentity* HostClientWorld::Spawn(const SpawnMessage& message) {
    return m_server.FindSpawned(message.netId);
}

} // namespace engine
