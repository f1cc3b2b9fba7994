#pragma once
// The health of a destructible networked thing: the player, an enemy, a turret.
//
// Every peer starts the value at `m_maxValue`, but only the server subtracts from it: anyone's
// damage request (`CmdApplyDamage`, free of ownership, so any client may hurt any object) is applied
// there, and the server tells every client with `RpcDamageApplied`, and with `RpcDied` when the
// value is left at 0 or below. The clients raise `DamageApplied` and, after the `ClientDied` hook,
// `Died`, for the listeners that show and handle it. So `Value` and `IsDead` are meaningful on the
// server only; a remote client keeps reading the starting value. There is no dead state: each later
// request that leaves the value at 0 or below announces the death again, and with `m_destroyOnDie`
// asks again for the object's removal from every peer. The value is not clamped: it may fall below
// zero, and a negative damage raises it past the maximum.

#include "engine/core/Event.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "game/world/health/DamageType.hpp"

#include <cstdint>

class Health : public engine::NetworkBehaviour {
public:
    // Settings: the starting and reset value, and whether the server removes the object at death.
    std::int32_t m_maxValue = 1;
    bool m_destroyOnDie = false;

    // Raised on every client after each damage request the server applied, and after a request that
    // left the value at 0 or below.
    engine::Event<> DamageApplied;
    engine::Event<> Died;

    std::int32_t Value() const { return m_currentValue; }
    bool IsDead() const { return m_currentValue <= 0; }

    // Asks the server to subtract `damage`; the kind is the dealer's business and is not sent.
    void ApplyDamage(std::int32_t damage, DamageType damageType);
    void CmdApplyDamage(std::int32_t damage);
    // Back to the maximum, on this peer only.
    void ResetHealth();

    void Start() override;
    void Describe(nlohmann::json& out) const override;

protected:
    // Run on each client when the death call arrives, before `Died` is raised.
    virtual void ClientDied();

private:
    void ServerApplyDamage(std::int32_t damage);
    void RpcDamageApplied();
    void RpcDied();
    void ClientDamageApplied();
    void ClientOnDied();
    void Record(const char* event) const;

    static const engine::RemoteCall s_cmdApplyDamage;
    static const engine::RemoteCall s_rpcDamageApplied;
    static const engine::RemoteCall s_rpcDied;

    std::int32_t m_currentValue = 0;
};
