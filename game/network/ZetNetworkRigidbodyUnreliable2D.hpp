#pragma once
// The transform synchroniser for 2D rigid bodies: on top of the snapshots of `NetworkTransform` it
// decides every physics step whether this peer simulates the body, and makes the body kinematic on
// the peers that only follow the snapshots, so gravity and contacts never fight them there.
//
// Who simulates: with server-to-client sync the server (the host included); with client-to-server
// sync the client that has authority over the object, and the server as long as no client has it.
// When the object is spawned on a host, the host's own client is given authority over a body nobody
// owns, so every body starts out simulated on the host until the server gives it to someone else
// (the hands do that for the items they take). A body that is kinematic in its template stays
// kinematic everywhere and gets that flag back when the server or client stops. Teleports put the
// body itself there at once, not only its transform.

#include "engine/core/Ref.hpp"
#include "engine/net/NetworkTransform.hpp"

namespace engine {
class Rigidbody2D;
}

class ZetNetworkRigidbodyUnreliable2D final : public engine::NetworkTransform {
public:
    // What a peer knows about itself and the object when it decides.
    struct Side {
        bool server = false;
        bool client = false;
        // The sync direction is client-to-server.
        bool clientAuthority = false;
        // This peer's client has authority over the object.
        bool hasAuthority = false;
        // Some client has authority over it (known on the server).
        bool ownedByAClient = false;
    };
    // Whether a peer simulates the body. A peer with neither side active (nothing spawned yet, or
    // offline) simulates it: nobody else moves it.
    static bool SimulatesHere(const Side& side);

    bool ClientAuthority() const { return m_syncDirection == engine::SyncDirection::ClientToServer; }
    // Whether this peer simulated the body in the last physics step.
    bool owned() const { return m_owned; }

    void Awake() override;
    void FixedUpdate() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStopClient() override;
    void Describe(nlohmann::json& out) const override;

protected:
    void OnTeleport(engine::Vector3 position) override;
    void OnTeleport(engine::Vector3 position, float rotation) override;

private:
    void RestoreKinematic();

    engine::Ref<engine::Rigidbody2D> m_rb;
    bool m_wasKinematic = false;
    bool m_owned = false;
};
