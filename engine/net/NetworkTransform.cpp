#include "engine/net/NetworkTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkSystem.hpp"

#include <cmath>

namespace engine {
namespace {

// Enough for a second of snapshots at 30 Hz; older ones are never needed.
constexpr std::size_t MAX_BUFFERED = 32;
// A value that stops changing is still sent this many times, so a follower misses its last change
// only when all of them are lost...
constexpr int REPEATS = 3;
// ...and every value goes in every this many snapshots all the same (about once a second).
constexpr int WHOLE_EVERY = 20;
// The scale's values, sent only when the scale is kept in sync.
constexpr std::size_t FIRST_SCALE_VALUE = 4;

} // namespace

NetworkTransform::Sending::Sending() = default;

const RemoteCall NetworkTransform::s_cmdSnapshot = RegisterCommand<NetworkTransform>(
    "CmdSnapshot", &NetworkTransform::ServerSnapshot, {true, NetChannel::Unreliable, true, false});
// The owner made the snapshots itself and is left out.
const RemoteCall NetworkTransform::s_rpcSnapshot = RegisterRpc<NetworkTransform>(
    "RpcSnapshot", &NetworkTransform::ClientSnapshot, {true, NetChannel::Unreliable, false, false});
const RemoteCall NetworkTransform::s_cmdTeleport =
    RegisterCommand<NetworkTransform>("CmdTeleport", &NetworkTransform::ServerTeleport);
const RemoteCall NetworkTransform::s_rpcTeleport = RegisterRpc<NetworkTransform>(
    "RpcTeleport", &NetworkTransform::ClientTeleport, {true, NetChannel::Reliable, true, false});

Transform& NetworkTransform::target() const {
    return m_target ? *m_target : transform();
}

bool NetworkTransform::hasSyncAuthority() const {
    if (m_syncDirection == SyncDirection::ClientToServer) {
        // Nobody owns it yet: the server moves it.
        return isOwned() || (isServer() && connectionToClient() == nullptr);
    }
    return isServer();
}

double NetworkTransform::timelineDelay() const {
    return netId() != 0 && !hasSyncAuthority() ? m_bufferTime : 0.0;
}

void NetworkTransform::LateUpdate() {
    if (netId() == 0 || !hasSyncAuthority()) {
        m_sending.reset();
        return;
    }
    if (!m_sending) {
        m_sending.emplace();
    }
    const NetworkSystem* system = NetworkSystem::Find();
    if (system == nullptr || !system->isTickDue()) {
        return;
    }
    const int ticksPerSnapshot =
        std::max(1, static_cast<int>(std::lround(system->tickRate() / std::max(1.0f, m_sendRate))));
    if (m_sending->ticks++ % ticksPerSnapshot == 0) {
        SendSnapshot(*m_sending);
    }
}

TransformSnapshot::Values NetworkTransform::CurrentValues() const {
    const Transform& t = target();
    return TransformSnapshot::Quantise(t.position(), t.rotation(), t.localScale());
}

void NetworkTransform::SendSnapshot(Sending& sending) {
    TransformSnapshot snapshot;
    snapshot.values = CurrentValues();
    const bool whole = sending.sent++ % WHOLE_EVERY == 0;
    for (std::size_t i = 0; i < TransformSnapshot::VALUE_COUNT; ++i) {
        int& unchangedFor = sending.unchangedFor[i];
        unchangedFor = snapshot.values[i] != sending.lastSent[i] ? 0 : std::min(unchangedFor + 1, REPEATS);
        const bool synced = i < FIRST_SCALE_VALUE || m_syncScale;
        if (synced && (whole || unchangedFor < REPEATS)) {
            snapshot.present |= static_cast<std::uint8_t>(1 << i);
        }
    }
    sending.lastSent = snapshot.values;
    if (isServer()) {
        SendRpc(s_rpcSnapshot, snapshot);
    } else {
        SendCommand(s_cmdSnapshot, snapshot);
    }
}

void NetworkTransform::ServerSnapshot(const TransformSnapshot& snapshot) {
    if (m_syncDirection != SyncDirection::ClientToServer) {
        Log::Warning("CmdSnapshot ignored: " + gameObject().name() + " is moved by the server", *this);
        return;
    }
    AddSnapshot(snapshot);
    SendRpc(s_rpcSnapshot, snapshot);
}

void NetworkTransform::ClientSnapshot(const TransformSnapshot& snapshot) {
    // The host's server already buffered a relayed snapshot; the owner made it.
    if (hasSyncAuthority() || isServer()) {
        return;
    }
    AddSnapshot(snapshot);
}

void NetworkTransform::AddSnapshot(TransformSnapshot snapshot) {
    const double time = callTime();
    if (!m_buffer.empty() && time <= m_buffer.back().time) {
        return;
    }
    snapshot.FillFrom(m_buffer.empty() ? CurrentValues() : m_buffer.back().pose.values);
    m_buffer.push_back({time, snapshot});
    if (m_buffer.size() > MAX_BUFFERED) {
        m_buffer.pop_front();
    }
}

void NetworkTransform::Update() {
    if (netId() == 0 || hasSyncAuthority()) {
        // This peer moves the object itself, or no longer takes part in the game: what it buffered
        // while following is out of date, and showing it would pull the object back there.
        m_buffer.clear();
        return;
    }
    if (m_buffer.empty()) {
        return;
    }
    const double renderTime = Time::unscaledTimeAsDouble() - m_bufferTime;
    while (m_buffer.size() > 2 && m_buffer[1].time <= renderTime) {
        m_buffer.pop_front();
    }
    const Snapshot& from = m_buffer.front();
    const Snapshot& to = m_buffer.size() > 1 ? m_buffer[1] : from;
    const double span = to.time - from.time;
    const float t =
        span > 0.0 ? static_cast<float>(std::clamp((renderTime - from.time) / span, 0.0, 1.0)) : 1.0f;
    const float rotation =
        from.pose.rotation() + Mathf::DeltaAngle(from.pose.rotation(), to.pose.rotation()) * t;
    ApplyPose(Vector3::Lerp(from.pose.position(), to.pose.position(), t), rotation,
              Vector3::Lerp(from.pose.scale(), to.pose.scale(), t));
}

void NetworkTransform::ApplyPose(Vector3 position, float rotation, Vector3 scale) {
    Transform& t = target();
    t.setPosition(position);
    t.setRotation(rotation);
    if (m_syncScale) {
        t.setLocalScale(scale);
    }
}

void NetworkTransform::Teleport(Vector3 position) {
    TeleportHere(position, 0.0f, false);
}

void NetworkTransform::Teleport(Vector3 position, float rotation) {
    TeleportHere(position, rotation, true);
}

void NetworkTransform::TeleportHere(Vector3 position, float rotation, bool withRotation) {
    if (isServer()) {
        ServerTeleport(position, rotation, withRotation);
    } else if (hasSyncAuthority()) {
        ClientTeleport(position, rotation, withRotation);
        SendCommand(s_cmdTeleport, position, rotation, withRotation);
    } else {
        Log::Warning("Teleport ignored: this peer does not move " + gameObject().name(), *this);
    }
}

void NetworkTransform::ServerTeleport(Vector3 position, float rotation, bool withRotation) {
    withRotation ? OnTeleport(position, rotation) : OnTeleport(position);
    SendRpc(s_rpcTeleport, position, rotation, withRotation);
}

void NetworkTransform::ClientTeleport(Vector3 position, float rotation, bool withRotation) {
    if (isServer()) {
        return;
    }
    withRotation ? OnTeleport(position, rotation) : OnTeleport(position);
}

void NetworkTransform::OnTeleport(Vector3 position) {
    m_buffer.clear();
    target().setPosition(position);
}

void NetworkTransform::OnTeleport(Vector3 position, float rotation) {
    OnTeleport(position);
    target().setRotation(rotation);
}

} // namespace engine
