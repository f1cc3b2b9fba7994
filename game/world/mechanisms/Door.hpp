#pragma once
// A sliding door: two leaves that part (the top one up, the bottom one down) while anything stands in
// the door's sensor, and close again when the sensor is empty. Only the server watches the sensor; it
// keeps the list of what is inside and tells every client to open or close, and each client moves the
// leaves with a circular ease-out. A locked door neither opens nor closes: what enters while it is
// locked is still listed, so unlocking it opens nothing until the sensor has emptied and is entered
// again. The lock is replicated; its lamps on the leaves are lit while the door is unlocked.
//
// Its sensor sits on a weightless simulated body of its own (see Exit), the leaves on kinematic bodies
// of their own, solid on the ground layer, so players stand on and bump into them.

#include "engine/core/Ref.hpp"
#include "engine/net/SyncVar.hpp"
#include "engine/tween/TweenHandle.hpp"

#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Transform;
} // namespace engine

class Signal;

class Door final : public engine::NetworkBehaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Door";
    static constexpr std::string_view LOCKED_TEMPLATE_NAME = "LockedDoor";
    // Registers "Door" (unlocked) and "LockedDoor" (locked until something unlocks it).
    static void RegisterTemplates();

    // Settings.
    engine::Ref<engine::Transform> m_topPart;
    engine::Ref<engine::Transform> m_bottomPart;
    engine::Ref<Signal> m_topSignal;
    engine::Ref<Signal> m_bottomSignal;
    // How far each leaf slides when open, local units, and the seconds of one motion.
    float m_offset = 1.5f;
    float m_duration = 0.3f;
    // Whether the door starts locked; replicated afterwards.
    bool m_lockedAtStart = false;

    bool Locked() const { return m_locked; }
    bool IsOpen() const { return m_open; }
    // Server: locks or unlocks the door on every peer. The leaves stay where they are.
    void SetLock(bool locked);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    void RpcOpen();
    void RpcClose();
    void ClientOpen();
    void ClientClose();
    // Moves both leaves `offset` away from their closed heights.
    void Slide(float offset);
    void SetLockChanged(bool oldLocked, bool newLocked);

    static bool Counts(const engine::Collider2D& other);
    static const engine::RemoteCall s_rpcOpen;
    static const engine::RemoteCall s_rpcClose;

    engine::SyncVar<bool> m_locked{this, false, [this](bool was, bool now) { SetLockChanged(was, now); }};
    engine::TweenHandle m_sequence;
    float m_topLocalPosY = 0.0f;
    float m_bottomLocalPosY = 0.0f;
    // What is inside the sensor now; server only.
    std::vector<engine::Ref<engine::Collider2D>> m_colliders;
    bool m_open = false;
};
