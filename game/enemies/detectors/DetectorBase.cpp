/*
 * Tracks one target on the server and replays its changes as events on clients. FixedUpdate paces
 * Pass, which collects candidates through the derived class's DetectIteration, compares them with
 * the current target and sends at most one call: detected, changed or missed. The matching Client
 * method turns the network id back into a body, stores it and raises the event. AddVisible and
 * InSight are the shared building blocks for derived shapes.
 */
#include "game/enemies/detectors/DetectorBase.hpp"

#include "engine/core/Assert.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/enemies/EnemyEvents.hpp"
#include "game/network/NetworkExtensions.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The body of the object a client knows by that id, or none.
engine::Rigidbody2D* FindBody(std::uint32_t netId) {
    const engine::NetworkIdentity* const identity =
        netId != 0 ? engine::NetworkClient::Get().FindSpawned(netId) : nullptr;
    return identity != nullptr ? identity->GetComponent<engine::Rigidbody2D>() : nullptr;
}

} // namespace

const engine::RemoteCall DetectorBase::s_rpcTargetDetected =
    RegisterRpc<DetectorBase>("RpcTargetDetected", &DetectorBase::ClientTargetDetected);
const engine::RemoteCall DetectorBase::s_rpcTargetChanged =
    RegisterRpc<DetectorBase>("RpcTargetChanged", &DetectorBase::ClientTargetChanged);
const engine::RemoteCall DetectorBase::s_rpcTargetMissed =
    RegisterRpc<DetectorBase>("RpcTargetMissed", &DetectorBase::ClientTargetMissed);

void DetectorBase::FixedUpdate() {
    if (!engine::NetworkServer::active() || !isServer()) {
        return;
    }
    // The modulo below would divide by zero at a rate of 0.
    ZET_ASSERT(m_tickRate >= 1, "A detector's tick rate is the number of physics steps between its passes");
    // Counting from the value before the increment makes the first step a pass: at a rate of 5
    // they fall on counts 0, 5, 10.
    const std::int32_t count = m_tickCount++;
    if (count % m_tickRate == 0) {
        Pass();
    }
}

void DetectorBase::Pass() {
    m_targetsList.clear();
    DetectIteration(m_targetsList);
    const bool any = !m_targetsList.empty();
    engine::Rigidbody2D* const current = m_target.get();
    // Compares addresses only, so a target is kept wherever it stands in the list. With A current,
    // the list {B, A} changes nothing, {B} switches to B, and an empty list is a loss.
    const bool inList =
        current != nullptr && std::ranges::find(m_targetsList, current) != m_targetsList.end();
    // Needs a non-empty list; callers check `any` first. It updates the server's state and returns
    // the id for the call to send.
    const auto takeFirst = [this] {
        m_target = m_targetsList.front();
        m_isTargetDetected = true;
        const std::uint32_t id = NetworkExtensions::GetNetId(m_target.get());
        EnemyEvents::Record(*this, "target", {{"target", id}});
        return id;
    };
    if (!m_isTargetDetected && current == nullptr) {
        if (any) {
            RpcTargetDetected(takeFirst());
        }
        return;
    }
    // The flag is kept apart from the reference so that a target whose reference has become empty
    // is still remembered as announced: a replacement is then a change, not a first detection.
    if (m_isTargetDetected && current == nullptr && any) {
        RpcTargetChanged(takeFirst());
        return;
    }
    if (current != nullptr && !inList && any) {
        RpcTargetChanged(takeFirst());
        return;
    }
    // The list is empty whenever this holds, since the branches above have returned for both cases
    // with candidates.
    if ((current != nullptr && !inList) || (current == nullptr && m_isTargetDetected)) {
        EnemyEvents::Record(*this, "lost");
        RpcTargetMissed();
        m_target = nullptr;
        m_isTargetDetected = false;
    }
}

engine::Vector2 DetectorBase::Position() const {
    return transform().position();
}

bool DetectorBase::InSight(engine::Vector2 from, engine::Vector2 to) const {
    const engine::Vector2 toTarget = to - from;
    // The ray's length is passed separately, so the direction need not be normalised. A hit means
    // the view is blocked, hence the negation.
    return !engine::Physics2D::Raycast(from, toTarget, toTarget.magnitude(), m_obstacleMask, Filter());
}

void DetectorBase::AddVisible(float radius, std::vector<engine::Rigidbody2D*>& targets,
                              const std::function<bool(engine::Vector2)>& accept) const {
    const engine::Vector2 here = Position();
    for (const engine::Ref<engine::Collider2D>& found :
         engine::Physics2D::OverlapCircleAll(here, radius, m_targetMask, Filter())) {
        const engine::Collider2D* const collider = found.get();
        if (collider == nullptr) {
            continue;
        }
        // Sight and direction are judged by the object's position, not by where its collider meets
        // the circle. A large collider can therefore overlap the circle while its position lies
        // beyond `radius`.
        const engine::Vector2 there = collider->transform().position();
        if (accept(there - here) && InSight(here, there)) {
            // A body with several colliders can be added more than once; Pass only searches the
            // list and takes its front, so duplicates do no harm.
            targets.push_back(collider->attachedRigidbody());
        }
    }
}

void DetectorBase::RpcTargetDetected(std::uint32_t netId) {
    SendRpc(s_rpcTargetDetected, netId);
}

void DetectorBase::RpcTargetChanged(std::uint32_t netId) {
    SendRpc(s_rpcTargetChanged, netId);
}

void DetectorBase::RpcTargetMissed() {
    SendRpc(s_rpcTargetMissed);
}

void DetectorBase::ClientTargetDetected(std::uint32_t netId) {
    // Stored before the event is raised, so listeners that ask IsDetected or Target already get
    // the new answer; the loss handler clears it first for the same reason.
    m_target = FindBody(netId);
    TargetDetected.Invoke(m_target.get());
}

void DetectorBase::ClientTargetChanged(std::uint32_t netId) {
    m_target = FindBody(netId);
    TargetChanged.Invoke(m_target.get());
}

void DetectorBase::ClientTargetMissed() {
    m_target = nullptr;
    TargetMissed.Invoke(nullptr);
}

void DetectorBase::Describe(nlohmann::json& out) const {
    out["isDetected"] = IsDetected();
    out["target"] = NetworkExtensions::GetNetId(m_target.get());
    out["targetMask"] = m_targetMask;
}
