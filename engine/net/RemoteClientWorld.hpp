#pragma once
// RemoteClientWorld: the objects and scenes of a client in its own process. It loads the scenes the
// server switches to, destroys the networked objects those scenes are built with (the server's
// copies replace them), builds a copy of every spawned object from its template and applies the
// replicated state the server sends.

#include "engine/net/ClientWorld.hpp"

namespace engine {

class RemoteClientWorld final : public ClientWorld {
public:
    SceneStep EnterScene(const std::string& sceneName, bool welcome) override;
    void TakeOverScene(Scene& scene) override;
    NetworkIdentity* Spawn(const SpawnMessage& message) override;
    bool ApplyState(NetworkIdentity& identity, std::span<const std::uint8_t> state,
                    bool initialState) override;
    bool hasOwnCopies() const override { return true; }
    // Copies of run-time objects are destroyed; copies of scene objects stay, unspawned.
    void Release(NetworkIdentity& identity) override;
};

} // namespace engine
