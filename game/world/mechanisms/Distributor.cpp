/*
 * Builds hoppers that hand out bombs or crates and keeps them stocked. A template puts together
 * the picture, the spawn point and the component; the server then runs one endless routine that
 * looks at the last object made and calls for a replacement. Respawn makes, networks and remembers
 * that object, and a remote call repeats its parenting on the clients. The steps are tied together
 * by m_lastObj, which is filled on the server alone, so the distance and count described elsewhere
 * stay zero.
 */
#include "game/world/mechanisms/Distributor.hpp"

#include "game/effects/Root.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

const engine::RemoteCall Distributor::s_rpcSetParent =
    RegisterRpc<Distributor>("RpcSetParent", &Distributor::ClientSetParent);

namespace {

// The hopper hangs from the top of its cell; objects drop out of its mouth.
constexpr float HOPPER_CELL_TOP = 0.5f;
constexpr float HOPPER_MOUTH_BELOW_TOP = 1.1f;
constexpr int HOPPER_SORTING_ORDER = 7;

void BuildDistributor(engine::GameObject& root, std::string_view supplied) {
    root.AddComponent<engine::NetworkIdentity>();
    engine::GameObject& picture = engine::GameObject::Create("Hopper", &root.transform());
    picture.transform().setLocalPosition({0.0f, HOPPER_CELL_TOP, 0.0f});
    MechanismParts::AddPicture(picture, "hopper", {0.5f, 1.0f}, HOPPER_SORTING_ORDER);
    engine::GameObject& spawn = engine::GameObject::Create("Spawn", &root.transform());
    // The mouth comes out at 0.5 - 1.1 = -0.6, a little under the cell's lower edge at -0.5.
    spawn.transform().setLocalPosition({0.0f, HOPPER_CELL_TOP - HOPPER_MOUTH_BELOW_TOP, 0.0f});
    auto& distributor = root.AddComponent<Distributor>();
    distributor.m_template = std::string(supplied);
    distributor.m_spawn = spawn.transform();
}

} // namespace

void Distributor::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(BOMB_TEMPLATE_NAME),
                                        [](engine::GameObject& root) { BuildDistributor(root, BOMB_TEMPLATE); });
    engine::Resources::RegisterTemplate(std::string(CRATE_TEMPLATE_NAME),
                                        [](engine::GameObject& root) { BuildDistributor(root, CRATE_TEMPLATE); });
}

void Distributor::OnStartServer() {
    StartRoutine("Supply", Supply());
}

// Depth is ignored: an object 1.5 across and 1.5 down is about 2.12 away, past the default limit
// of 2. A missing object or spawn point gives 0, so Supply does not take it for one carried off.
float Distributor::DistanceOfLast() const {
    if (!m_lastObj || !m_spawn) {
        return 0.0f;
    }
    const engine::Vector3 at = m_lastObj->transform().position();
    const engine::Vector3 spawn = m_spawn->position();
    return std::hypot(at.x - spawn.x, at.y - spawn.y);
}

engine::Routine Distributor::Supply() {
    while (true) {
        // Covers the first object, one destroyed since the last round, and a Respawn that made
        // nothing, which is tried again each tick.
        if (!m_lastObj) {
            Respawn();
        }
        co_await engine::WaitForSeconds{TICK};
        if (DistanceOfLast() > m_maxSpawnDistance) {
            // The replacement follows one tick later, without measuring the distance again.
            co_await engine::WaitForSeconds{TICK};
            Respawn();
        }
    }
}

void Distributor::Respawn() {
    if (!m_spawn) {
        return;
    }
    // An object that already has another parent keeps it.
    if (m_lastObj && m_lastObj->transform().parent() == &transform()) {
        m_lastObj->transform().SetParent(&Root::Transform(), true);
    }
    engine::GameObject* next =
        engine::Resources::Instantiate(m_template, m_spawn->position(), m_spawn->rotation(), &transform());
    if (next == nullptr) {
        return;
    }
    // Reached only when an object was made, so a failure leaves the old reference and the count
    // alone.
    m_lastObj = *next;
    ++m_made;
    // The spawn goes out before the call that names the object, since a client must know the
    // object to resolve it.
    engine::NetworkServer::Get().Spawn(*next);
    engine::Log::Info("next");
    RpcSetParent(next->GetComponent<engine::NetworkBehaviour>());
}

void Distributor::RpcSetParent(engine::NetworkBehaviour* next) {
    SendRpc(s_rpcSetParent, next);
}

void Distributor::ClientSetParent(engine::NetworkBehaviour* next) {
    engine::Log::Info("next1");
    // On a host the object is a child already, so nothing is done there.
    if (next != nullptr && next->transform().parent() != &transform()) {
        next->transform().SetParent(&transform(), true);
    }
}

void Distributor::Describe(nlohmann::json& out) const {
    out["netId"] = netId();
    out["template"] = m_template;
    out["made"] = m_made;
    out["lastDistance"] = DistanceOfLast();
}
