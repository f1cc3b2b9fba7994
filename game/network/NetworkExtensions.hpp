#pragma once
// Helpers for networked objects: the network identity and id of a component's object, and the safe
// removal of a networked object from every peer.

#include <cstdint>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class NetworkIdentity;
} // namespace engine

class NetworkExtensions {
public:
    // How long a removed object stays hidden before the server destroys it everywhere (seconds of
    // real time), so the calls already on their way for it still find it.
    static constexpr float DESTROY_DELAY = 0.1f;
    // The name of the removal routine on the level root.
    static constexpr std::string_view DESTROY_ROUTINE = "DestroyNetworkObject";

    // The network identity on the component's object, or none (also for no component).
    static engine::NetworkIdentity* GetNetworkIdentity(const engine::Component* component);
    // That identity's network id; 0 without a component or an identity.
    static std::uint32_t GetNetId(const engine::Component* component);
    // Whether the component's object is a client's copy of an object that the server of another
    // process runs: spawned on this peer's client and not on a server here. Such a copy follows what
    // the server sends (its synchronised body, its calls) and moves nothing itself.
    static bool IsRemoteCopy(const engine::Component* component);
    // Hides `obj` on this peer at once; where the server is active it then destroys the object on
    // every peer `DESTROY_DELAY` seconds later. Elsewhere nothing more happens: the server's copy
    // and the other peers are left alone.
    static void DestroyNetworkObject(engine::GameObject& obj);
};
