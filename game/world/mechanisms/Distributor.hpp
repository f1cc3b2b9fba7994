#pragma once
// A distributor keeps one object of its template near its spawn point: the server makes one at once,
// and a new one whenever the last is gone or has been carried farther than `m_maxSpawnDistance` from
// the spawn point, checking twice a second. A new object is made as the distributor's child and
// networked; the one it replaces moves under the level root where it is. Every client is told to
// make the new object the distributor's child too.

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Distributor final : public engine::NetworkBehaviour {
public:
    static constexpr std::string_view BOMB_TEMPLATE_NAME = "BombDistributor";
    static constexpr std::string_view CRATE_TEMPLATE_NAME = "CrateDistributor";
    // Registers a distributor of bombs and one of crates, each hanging from the ceiling of its cell.
    static void RegisterTemplates();
    static constexpr float TICK = 0.5f;

    // Settings.
    std::string m_template;
    engine::Ref<engine::Transform> m_spawn;
    float m_maxSpawnDistance = 2.0f;

    engine::GameObject* LastObject() const { return m_lastObj.get(); }
    int Made() const { return m_made; }

    void OnStartServer() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine Supply();
    void Respawn();
    void RpcSetParent(engine::NetworkBehaviour* next);
    void ClientSetParent(engine::NetworkBehaviour* next);
    float DistanceOfLast() const;

    static const engine::RemoteCall s_rpcSetParent;

    engine::Ref<engine::GameObject> m_lastObj;
    int m_made = 0;
};
