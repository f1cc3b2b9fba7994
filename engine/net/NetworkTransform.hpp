#pragma once
// NetworkTransform: keeps an object's position, rotation and scale alike on every peer. The side
// with authority (the server, or for client-to-server sync the owning client) sends a snapshot on
// the unreliable channel at a fixed rate; the other peers keep a short buffer of snapshots and show
// the object where it was a buffer's time ago, interpolating between the two snapshots around that
// moment, so the motion stays smooth although snapshots arrive unevenly or get lost. A teleport
// clears the buffers and jumps everywhere at once. Subclasses (a rigid-body synchroniser) hook the
// virtual operations to follow the teleports and server / client stops.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <deque>

namespace engine {

class Transform;

enum class SyncDirection { ServerToClient, ClientToServer };

class NetworkTransform : public NetworkBehaviour {
public:
    // Settings.
    SyncDirection m_syncDirection = SyncDirection::ServerToClient;
    // The transform kept in sync; this object's own when none.
    Ref<Transform> m_target;
    // Snapshots per second from the side with authority.
    float m_sendRate = 30.0f;
    // How far behind the newest snapshot followers show the object (seconds of real time).
    float m_bufferTime = 0.1f;
    bool m_syncScale = false;

    // Whether this peer produces the snapshots.
    bool hasSyncAuthority() const;
    // Server, or the owning client for client-to-server sync: jump there on every peer.
    void Teleport(Vector3 position);
    void Teleport(Vector3 position, float rotation);

    // Snapshots waiting to be shown, for diagnostics and tests.
    std::size_t bufferedSnapshots() const { return m_buffer.size(); }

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
        double remoteTime;
        Vector3 position;
        float rotation;
        Vector3 scale;
    };

    void SendSnapshot();
    void AddSnapshot(const Snapshot& snapshot);
    void ServerSnapshot(double time, Vector3 position, float rotation, Vector3 scale);
    void ClientSnapshot(double time, Vector3 position, float rotation, Vector3 scale);
    void ServerTeleport(Vector3 position, float rotation, bool withRotation);
    void ClientTeleport(Vector3 position, float rotation, bool withRotation);
    void TeleportHere(Vector3 position, float rotation, bool withRotation);

    static const RemoteCall s_cmdSnapshot;
    static const RemoteCall s_rpcSnapshot;
    static const RemoteCall s_cmdTeleport;
    static const RemoteCall s_rpcTeleport;

    std::deque<Snapshot> m_buffer;
    double m_nextSend = 0.0;
    // Local real time minus the sender's clock, smoothed over the snapshots received.
    double m_clockOffset = 0.0;
    bool m_haveClockOffset = false;
};

} // namespace engine
