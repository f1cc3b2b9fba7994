#pragma once
// ClientWorld: where a client's networked objects and scenes come from. A client in its own process
// builds a copy of every object the server spawns and loads the scenes the server switches to
// (RemoteClientWorld); the host's own client shares the server's objects and scenes, which the server
// makes and destroys itself (HostClientWorld). The client's bookkeeping (ids, ownership, readiness,
// notifications) is the same for both and stays in NetworkClient.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class NetworkIdentity;
class Scene;
struct SpawnMessage;

class ClientWorld {
public:
    // What the client does after the server names its scene.
    enum class SceneStep {
        // Wait until that scene is loaded.
        Wait,
        // The scene is there: finish now in the active scene.
        Finish,
    };

    virtual ~ClientWorld() = default;

    // `welcome` marks the first scene of a connection.
    virtual SceneStep EnterScene(const std::string& sceneName, bool welcome) = 0;
    // The scene the server is in is loaded here; its own networked objects give way to the server's.
    virtual void TakeOverScene(Scene& scene) = 0;
    // The object a spawn stands for, with its full state; nullptr (logged) when there is none.
    virtual NetworkIdentity* Spawn(const SpawnMessage& message) = 0;
    // Replicated state of an object this client has; false when it is malformed.
    virtual bool ApplyState(NetworkIdentity& identity, std::span<const std::uint8_t> state,
                            bool initialState) = 0;
    // Whether the objects are copies of this client's own, which it destroys when the server says so
    // and reports when state arrives for one it lacks. The host's client shares the server's objects
    // and learns of their end from their destruction.
    virtual bool hasOwnCopies() const = 0;
    // The client stops; what becomes of an object it had (its flags are already cleared).
    virtual void Release(NetworkIdentity& identity) = 0;
};

} // namespace engine
