#include "engine/net/HostClientWorld.hpp"

#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"

namespace engine {

ClientWorld::SceneStep HostClientWorld::EnterScene(const std::string& /*sceneName*/, bool welcome) {
    // The first scene is the server's own; a later one is being loaded by the server now.
    return welcome ? SceneStep::Finish : SceneStep::Wait;
}

NetworkIdentity* HostClientWorld::Spawn(const SpawnMessage& message) {
    return m_server.FindSpawned(message.netId);
}

} // namespace engine
