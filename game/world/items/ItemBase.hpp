#pragma once
// The base of the loose physical things a player picks up, carries, puts down and perhaps uses.
//
// An item is a networked object with a 2D rigid body. It is free (simulated, no parent) or carried
// (a child of a hands' carry point, at `m_offset` below it, not simulated, at scale 1 so it takes
// the carrier's facing). The server decides who holds it through the replicated `IsTaken` and what
// using it does (`ServerUse`); picking up and putting down happen on every client through the
// hands' calls (`Take`, `Put`). Each kind adds what happens on take and put, and whether it can be
// used.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/net/SyncVar.hpp"

#include <cstdint>

namespace engine {
class Rigidbody2D;
class Transform;
} // namespace engine

// Whether the use button acts on the item.
enum class ItemType : std::int32_t { Passive = 0, Usable = 1 };

class ItemBase : public engine::NetworkBehaviour {
public:
    // Settings: what the use button does with it, where it sits under the carry point (local units),
    // and whether the use button shows while it is carried.
    ::ItemType m_itemType = ::ItemType::Passive;
    engine::Vector2 m_offset;
    bool m_isUsable = false;

    // Raised on every client when the item has been taken.
    engine::Event<> Taken;

    engine::Rigidbody2D* Rb2D() const { return m_rb2D.get(); }
    ::ItemType ItemType() const { return m_itemType; }
    bool IsUsable() const { return m_isUsable; }
    bool IsTaken() const { return m_isTaken; }
    // On the server the value reaches every client; on a client it changes the local copy only.
    void SetIsTaken(bool taken) { m_isTaken = taken; }

    // On every client, from the hands' calls: into the carry point `parent`, and out again with the
    // carrier's velocity on this peer (world units per second).
    void Take(engine::Transform& parent);
    void Put(engine::Vector2 velocity);
    // Server: uses the item; true when the hands must let go of it.
    virtual bool ServerUse() = 0;

    void Awake() final;
    void Describe(nlohmann::json& out) const override;

protected:
    virtual void OnTake() = 0;
    virtual void OnPut(engine::Vector2 velocity) = 0;
    // The kind's own set-up, when the item is made.
    virtual void OnAwake() = 0;

private:
    engine::SyncVar<bool> m_isTaken{this, false};
    engine::Ref<engine::Rigidbody2D> m_rb2D;
};
