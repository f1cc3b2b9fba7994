#include "engine/net/NetworkTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {

// Enough for a second of snapshots at 30 Hz; older ones are never needed.
constexpr std::size_t MAX_BUFFERED = 32;
// Weight of a new clock-offset sample; smooths out the jitter of arrival times.
constexpr double OFFSET_SMOOTHING = 0.1;

} // namespace

const RemoteCall NetworkTransform::s_cmdSnapshot = RegisterCommand<NetworkTransform>(
    "CmdSnapshot", &NetworkTransform::ServerSnapshot, {true, NetChannel::Unreliable, true});
const RemoteCall NetworkTransform::s_rpcSnapshot = RegisterRpc<NetworkTransform>(
    "RpcSnapshot", &NetworkTransform::ClientSnapshot, {true, NetChannel::Unreliable, true});
const RemoteCall NetworkTransform::s_cmdTeleport =
    RegisterCommand<NetworkTransform>("CmdTeleport", &NetworkTransform::ServerTeleport);
const RemoteCall NetworkTransform::s_rpcTeleport =
    RegisterRpc<NetworkTransform>("RpcTeleport", &NetworkTransform::ClientTeleport);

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

void NetworkTransform::LateUpdate() {
    if (netId() == 0 || !hasSyncAuthority()) {
        return;
    }
    const double now = Time::unscaledTimeAsDouble();
    if (now < m_nextSend) {
        return;
    }
    m_nextSend = now + 1.0 / std::max(1.0f, m_sendRate);
    SendSnapshot();
}

void NetworkTransform::SendSnapshot() {
    const Transform& t = target();
    const double now = Time::unscaledTimeAsDouble();
    if (isServer()) {
        SendRpc(s_rpcSnapshot, now, t.position(), t.rotation(), t.localScale());
    } else {
        SendCommand(s_cmdSnapshot, now, t.position(), t.rotation(), t.localScale());
    }
}

void NetworkTransform::ServerSnapshot(double time, Vector3 position, float rotation, Vector3 scale) {
    if (m_syncDirection != SyncDirection::ClientToServer) {
        Log::Warning("CmdSnapshot ignored: " + gameObject().name() + " is moved by the server", *this);
        return;
    }
    AddSnapshot({time, position, rotation, scale});
    SendRpc(s_rpcSnapshot, time, position, rotation, scale);
}

void NetworkTransform::ClientSnapshot(double time, Vector3 position, float rotation, Vector3 scale) {
    // The host's server already buffered a relayed snapshot; the owner made it.
    if (hasSyncAuthority() || isServer()) {
        return;
    }
    AddSnapshot({time, position, rotation, scale});
}

void NetworkTransform::AddSnapshot(const Snapshot& snapshot) {
    if (!m_buffer.empty() && snapshot.remoteTime <= m_buffer.back().remoteTime) {
        return;
    }
    const double offset = Time::unscaledTimeAsDouble() - snapshot.remoteTime;
    m_clockOffset = m_haveClockOffset ? m_clockOffset + (offset - m_clockOffset) * OFFSET_SMOOTHING : offset;
    m_haveClockOffset = true;
    m_buffer.push_back(snapshot);
    if (m_buffer.size() > MAX_BUFFERED) {
        m_buffer.pop_front();
    }
}

void NetworkTransform::Update() {
    if (m_buffer.empty() || hasSyncAuthority()) {
        return;
    }
    const double renderTime = Time::unscaledTimeAsDouble() - m_clockOffset - m_bufferTime;
    while (m_buffer.size() > 2 && m_buffer[1].remoteTime <= renderTime) {
        m_buffer.pop_front();
    }
    const Snapshot& from = m_buffer.front();
    const Snapshot& to = m_buffer.size() > 1 ? m_buffer[1] : from;
    const double span = to.remoteTime - from.remoteTime;
    const float t =
        span > 0.0 ? static_cast<float>(std::clamp((renderTime - from.remoteTime) / span, 0.0, 1.0)) : 1.0f;
    const float rotation = from.rotation + Mathf::DeltaAngle(from.rotation, to.rotation) * t;
    ApplyPose(Vector3::Lerp(from.position, to.position, t), rotation, Vector3::Lerp(from.scale, to.scale, t));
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
