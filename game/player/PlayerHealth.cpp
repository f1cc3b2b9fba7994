#include "game/player/PlayerHealth.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/network/NetworkExtensions.hpp"
#include "game/player/Player.hpp"

const engine::RemoteCall PlayerHealth::s_cmdRemovePlayer =
    RegisterCommand<PlayerHealth>("CmdRemovePlayer", &PlayerHealth::ServerRemovePlayer);
const engine::RemoteCall PlayerHealth::s_cmdAddPlayer =
    RegisterCommand<PlayerHealth>("CmdAddPlayer", &PlayerHealth::ServerAddPlayer);
const engine::RemoteCall PlayerHealth::s_rpcSetActive =
    RegisterRpc<PlayerHealth>("RpcSetActive", &PlayerHealth::ClientSetActive);

void PlayerHealth::Awake() {
    m_player = ComponentExtensions::GetRequiredComponent<Kelp::Player>(*this);
}

void PlayerHealth::ClientDied() {
    if (!engine::RequireClient("System.Void PlayerHealth::ClientDied()")) {
        return;
    }
    if (isLocalPlayer()) {
        Messenger::Invoke(Events::ClientLocalOnPlayerDied);
    }
    gameObject().SetActive(false);
    if (isOwned()) {
        CmdRemovePlayer();
    }
}

void PlayerHealth::CmdRemovePlayer() {
    SendCommand(s_cmdRemovePlayer);
}

void PlayerHealth::ServerRemovePlayer() {
    // Removed after the short delay of a networked removal, not at once: the put-down of what its
    // hands carry follows this request, and a carried item, a child of the hands, would otherwise be
    // destroyed with its carrier.
    NetworkExtensions::DestroyNetworkObject(gameObject());
}

void PlayerHealth::RespawnPlayer() {
    CmdAddPlayer();
}

void PlayerHealth::CmdAddPlayer() {
    SendCommand(s_cmdAddPlayer);
}

void PlayerHealth::ServerAddPlayer() {
    RpcSetActive(true);
}

void PlayerHealth::RpcSetActive(bool active) {
    SendRpc(s_rpcSetActive, active);
}

void PlayerHealth::ClientSetActive(bool active) {
    gameObject().SetActive(active);
}
