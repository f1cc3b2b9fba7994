#pragma once
// NetworkTransform: keeps an object's position, rotation and scale alike on every peer. The side
// with authority (the server, or for client-to-server sync the owning client) sends a quantised
// snapshot on the unreliable channel at network ticks, leaving out values that have not changed for
// a few snapshots (every value still goes in a whole snapshot once a second); the other peers keep a
// short buffer of snapshots and show the object where it was a buffer's time ago, interpolating
// between the two snapshots around that moment, so the motion stays smooth although snapshots arrive
// unevenly or get lost. The object's other rpcs wait for the same moment (its timeline delay), so a
// state change shows where the object was when it happened. A teleport clears the buffers and jumps
// everywhere at once. When authority moves, the new sender sends every value again as for a new
// object, and a peer that follows again starts from where the object is, never from what it buffered
// before it moved the object itself; a peer that leaves the game leaves the object where it is.
// Subclasses (a rigid-body synchroniser) hook the virtual operations to follow the teleports and
// server / client stops.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/TransformSnapshot.hpp"

#include <deque>
#include <optional>

namespace engine {

class Transform;

enum class SyncDirection { ServerToClient, ClientToServer };

class NetworkTransform : public NetworkBehaviour {
public:
    // Settings.
    SyncDirection m_syncDirection = SyncDirection::ServerToClient;
    // The transform kept in sync; this object's own when none.
    Ref<Transform> m_target;
    // Snapshots per second from the side with authority, taken at network ticks. Two a buffer time:
    // when one is late or lost a follower still has one to move towards.
    float m_sendRate = 20.0f;
    // How far behind followers show the object (seconds of real time).
    float m_bufferTime = 0.1f;
    bool m_syncScale = false;

    // Whether this peer produces the snapshots.
    bool hasSyncAuthority() const;
    // Server, or the owning client for client-to-server sync: jump there on every peer.
    void Teleport(Vector3 position);
    void Teleport(Vector3 position, float rotation);

    // Snapshots waiting to be shown, for diagnostics and tests.
    std::size_t bufferedSnapshots() const { return m_buffer.size(); }
    // A follower shows the object a buffer's time late; the side with authority shows it as it is.
    double timelineDelay() const override;

    void Update() override;
    void LateUpdate() override;

protected:
    Transform& target() const;
    // Where a teleport lands on this peer; the base moves the target and clears the buffer.
    virtual void OnTeleport(Vector3 position);
    virtual void OnTeleport(Vector3 position, float rotation);
    // Shows an interpolated pose on a follower.
    virtual void ApplyPose(Vector3 position, float rotation, Vector3 scale);

private:
    struct Snapshot {
        // When it was taken, on this process's clock.
        double time;
        TransformSnapshot pose;
    };
    // What the side with authority keeps between its snapshots: network ticks seen, snapshots sent,
    // the values last sent and how many snapshots each has stayed the same.
    struct Sending {
        // Declared here and defined with the class's code: clang cannot use the member initializers
        // below for std::optional's checks while NetworkTransform itself is still incomplete.
        Sending();

        int ticks = 0;
        int sent = 0;
        TransformSnapshot::Values lastSent{};
        std::array<int, TransformSnapshot::VALUE_COUNT> unchangedFor{};
    };

    void SendSnapshot(Sending& sending);
    void AddSnapshot(TransformSnapshot snapshot);
    void ServerSnapshot(const TransformSnapshot& snapshot);
    void ClientSnapshot(const TransformSnapshot& snapshot);
    void ServerTeleport(Vector3 position, float rotation, bool withRotation);
    void ClientTeleport(Vector3 position, float rotation, bool withRotation);
    void TeleportHere(Vector3 position, float rotation, bool withRotation);
    TransformSnapshot::Values CurrentValues() const;

    static const RemoteCall s_cmdSnapshot;
    static const RemoteCall s_rpcSnapshot;
    static const RemoteCall s_cmdTeleport;
    static const RemoteCall s_rpcTeleport;

    // A follower's snapshots, only those received since it last moved the object itself.
    std::deque<Snapshot> m_buffer;
    // Kept while this peer sends. A peer that takes over the sending starts afresh, as for a new
    // object: the followers last heard of the object from someone else, so every value goes out again.
    std::optional<Sending> m_sending;
};

} // namespace engine
