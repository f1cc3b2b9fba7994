/*
 * Sends a use from the server to the clients, where each one works out the throw velocity from the
 * item's facing, records it and raises `Thrown`. Facing and carrier both come from the parent
 * chain, so the call has to run before the put that unparents the item.
 */
#include "game/world/items/ThrowableItem.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/Rigidbody2D.hpp"

const engine::RemoteCall ThrowableItem::s_rpcUse =
    RegisterRpc<ThrowableItem>("RpcUse", &ThrowableItem::ClientUse);

bool ThrowableItem::ServerUse() {
    RpcUse();
    return true;
}

void ThrowableItem::RpcUse() {
    SendRpc(s_rpcUse);
}

void ThrowableItem::ClientUse() {
    // The world scale includes the carrier's flip: with a scale of -1 and a throw velocity of (5,
    // 3) the item leaves at (-5, 3).
    const float side = transform().lossyScale().x >= 0.0f ? 1.0f : -1.0f;
    const engine::Vector2 velocity{side * m_throwVelocity.x, m_throwVelocity.y};
    if (engine::Rigidbody2D* const body = Rb2D()) {
        body->setVelocity(velocity);
    }
    const engine::Transform* const carryPoint = transform().parent();
    const engine::NetworkIdentity* const carrier =
        carryPoint != nullptr ? carryPoint->GetComponentInParent<engine::NetworkIdentity>() : nullptr;
    engine::EventRecorder::Record("hands", {{"event", "throw"},
                                            {"carrier", carrier != nullptr ? carrier->netId() : 0},
                                            {"item", netId()},
                                            {"velocity", {velocity.x, velocity.y}}});
    Thrown.Invoke();
}
