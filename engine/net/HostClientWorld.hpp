#pragma once
// HostClientWorld: the objects and scenes of the host's own client, which are the server's. The
// client takes the server's object for every spawn instead of building a copy, has its state
// already, and follows the server's scene switches without loading anything itself.

#include "engine/net/ClientWorld.hpp"

namespace engine {

class NetworkServer;

class HostClientWorld final : public ClientWorld {
public:
    explicit HostClientWorld(NetworkServer& server) : m_server(server) {}

    SceneStep EnterScene(const std::string& sceneName, bool welcome) override;
    void TakeOverScene(Scene&) override {}
    NetworkIdentity* Spawn(const SpawnMessage& message) override;
    bool ApplyState(NetworkIdentity&, std::span<const std::uint8_t>, bool) override { return true; }
    bool hasOwnCopies() const override { return false; }
    void Release(NetworkIdentity&) override {}

private:
    NetworkServer& m_server;
};

} // namespace engine
