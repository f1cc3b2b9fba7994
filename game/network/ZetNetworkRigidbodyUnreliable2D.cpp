/*
 * Chooses each physics step between simulating a 2D body here and letting it follow the network.
 * FixedUpdate gathers this peer's role into a Side, SimulatesHere turns that into a yes or no, and
 * the answer sets the body's kinematic flag. The flag found in Awake is the baseline for every
 * later decision and for the restore on stop, so it must be read before the first step changes it.
 */
#include "game/network/ZetNetworkRigidbodyUnreliable2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <nlohmann/json.hpp>

bool ZetNetworkRigidbodyUnreliable2D::SimulatesHere(const Side& side) {
    const bool unowned = !side.ownedByAClient;
    if (side.server && side.client) {
        // On a host with client-to-server sync, a body owned by the remote client has
        // clientAuthority true, hasAuthority false and unowned false, so the host follows; once
        // nobody owns it, unowned turns true and the host simulates again.
        return !side.clientAuthority || side.hasAuthority || unowned;
    }
    if (side.client) {
        return side.clientAuthority && side.hasAuthority;
    }
    if (side.server) {
        return !side.clientAuthority || unowned;
    }
    return true;
}

void ZetNetworkRigidbodyUnreliable2D::Awake() {
    engine::Transform& synced = target();
    m_rb = synced.GetComponent<engine::Rigidbody2D>();
    if (!m_rb) {
        engine::Log::Error("ZetNetworkRigidbodyUnreliable2D on " + gameObject().name() + ": its target " +
                               synced.gameObject().name() + " has no Rigidbody2D",
                           *this);
        return;
    }
    m_wasKinematic = m_rb->isKinematic();
}

void ZetNetworkRigidbodyUnreliable2D::OnStartServer() {
    engine::NetworkIdentity* const identity = netIdentity();
    if (!m_rb || identity == nullptr || identity->connectionToClient() != nullptr) {
        return;
    }
    // Looks for the host's own connection. A server without a local client finds none, so the body
    // stays unowned and SimulatesHere keeps it on the server.
    for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
        if (connection->isLocal()) {
            identity->AssignClientAuthority(*connection);
            return;
        }
    }
}

void ZetNetworkRigidbodyUnreliable2D::FixedUpdate() {
    engine::Rigidbody2D* const body = m_rb.get();
    if (body == nullptr) {
        return;
    }
    const engine::NetworkIdentity* const identity = netIdentity();
    // A netId of 0 means not spawned yet; both sides then stay false and SimulatesHere falls
    // through to true.
    const bool spawned = identity != nullptr && identity->netId() != 0;
    Side side;
    side.server = spawned && identity->isServer();
    side.client = spawned && identity->isClient();
    side.clientAuthority = ClientAuthority();
    side.hasAuthority = isOwned();
    side.ownedByAClient = connectionToClient() != nullptr;
    m_owned = SimulatesHere(side);
    const bool kinematic = !m_owned || m_wasKinematic;
    if (kinematic != body->isKinematic()) {
        body->setIsKinematic(kinematic);
    }
    if (!m_owned) {
        // A follower rests between snapshots instead of drifting on with a velocity set here.
        body->setVelocity({});
        body->setAngularVelocity(0.0f);
    }
}

void ZetNetworkRigidbodyUnreliable2D::OnStopServer() {
    RestoreKinematic();
}

void ZetNetworkRigidbodyUnreliable2D::OnStopClient() {
    RestoreKinematic();
}

void ZetNetworkRigidbodyUnreliable2D::RestoreKinematic() {
    if (engine::Rigidbody2D* const body = m_rb.get()) {
        body->setIsKinematic(m_wasKinematic);
    }
}

void ZetNetworkRigidbodyUnreliable2D::OnTeleport(engine::Vector3 position) {
    NetworkTransform::OnTeleport(position);
    if (engine::Rigidbody2D* const body = m_rb.get()) {
        body->setPosition({position.x, position.y});
    }
}

void ZetNetworkRigidbodyUnreliable2D::OnTeleport(engine::Vector3 position, float rotation) {
    // The base moves the transform by way of the position-only teleport above, then turns it.
    NetworkTransform::OnTeleport(position, rotation);
    // The base call has already placed the body, so only the angle is left. Repeat brings it into
    // one turn: -90 becomes 270.
    if (engine::Rigidbody2D* const body = m_rb.get()) {
        body->setRotation(engine::Mathf::Repeat(rotation, 360.0f));
    }
}

void ZetNetworkRigidbodyUnreliable2D::Describe(nlohmann::json& out) const {
    out["owned"] = m_owned;
    out["wasKinematic"] = m_wasKinematic;
    out["clientAuthority"] = ClientAuthority();
}
