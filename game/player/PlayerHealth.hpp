#pragma once
// The health of the player object: a `Health` that also knows what a player's death does.
//
// When the death call reaches a client, that peer hides the player at once; the device that owns it
// raises "ClientLocalOnPlayerDied" on the bus (so the level counts the death and the respawn gets
// ready, only there) and asks the server to remove the player object from every peer. A respawn
// makes a new player object; nothing of the dead one is reused. `RespawnPlayer` re-activates the
// same object on every client instead, a path kept for tools that nothing in the game takes.

#include "game/world/health/Health.hpp"

#include "engine/core/Ref.hpp"

namespace Kelp {
class Player;
}

class PlayerHealth final : public Health {
public:
    // The owner's requests: remove this player everywhere; make it active again everywhere.
    void CmdRemovePlayer();
    void RespawnPlayer();
    void CmdAddPlayer();

    void Awake() override;

protected:
    void ClientDied() override;

private:
    void ServerRemovePlayer();
    void ServerAddPlayer();
    void RpcSetActive(bool active);
    void ClientSetActive(bool active);

    static const engine::RemoteCall s_cmdRemovePlayer;
    static const engine::RemoteCall s_cmdAddPlayer;
    static const engine::RemoteCall s_rpcSetActive;

    engine::Ref<Kelp::Player> m_player;
};
