/*
 * Looks up network identities and removes networked objects in two steps: hidden at once,
 * destroyed by the server after a delay.
 */
#include "game/network/NetworkExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "game/effects/Root.hpp"

#include <string>

namespace {

engine::Routine DestroyLater(engine::Ref<engine::GameObject> obj) {
    co_await engine::WaitForSecondsRealtime{NetworkExtensions::DESTROY_DELAY};
    // Both conditions are tested after the wait, because the object may be gone or the server
    // stopped by then.
    if (engine::GameObject* const alive = obj.get(); alive != nullptr && engine::NetworkServer::active()) {
        engine::NetworkServer::Get().Destroy(*alive);
    }
}

} // namespace

engine::NetworkIdentity* NetworkExtensions::GetNetworkIdentity(const engine::Component* component) {
    return component != nullptr ? component->GetComponent<engine::NetworkIdentity>() : nullptr;
}

std::uint32_t NetworkExtensions::GetNetId(const engine::Component* component) {
    const engine::NetworkIdentity* const identity = GetNetworkIdentity(component);
    return identity != nullptr ? identity->netId() : 0;
}

bool NetworkExtensions::IsRemoteCopy(const engine::Component* component) {
    const engine::NetworkIdentity* const identity = GetNetworkIdentity(component);
    // On a host both flags are true, so its own objects do not count as copies; an object without
    // an identity does not either.
    return identity != nullptr && identity->isClient() && !identity->isServer();
}

void NetworkExtensions::DestroyNetworkObject(engine::GameObject& obj) {
    obj.SetActive(false);
    if (engine::NetworkServer::active()) {
        // The routine runs on the level root, not on the object that was just hidden, and holds
        // only a reference.
        Root::StartRoutineOnRoot(std::string(DESTROY_ROUTINE),
                                 DestroyLater(engine::Ref<engine::GameObject>(obj)));
    }
}
