/*
 * Builds the coin and takes it away through a round trip to the server. A touch leads from
 * OnTriggerEnter2D through CmdDestroyCoin to ServerDestroyCoin, which sends RpcDestroyCoin to the
 * clients and then destroys the object. m_asked keeps a peer from asking again after its first
 * touch, and m_removing lets the server act on the first request alone.
 */
#include "game/world/collectibles/Coin.hpp"

#include "game/core/bus/Messenger.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/effects/EffectCopy.hpp"
#include "game/network/NetworkExtensions.hpp"
#include "game/world/collectibles/IdleMotion.hpp"
#include "game/world/mechanisms/LevelEvents.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/physics/Collider2D.hpp"

#include <nlohmann/json.hpp>

// The client that touches a coin need not own it, so the command must be accepted without
// ownership.
const engine::RemoteCall Coin::s_cmdDestroyCoin =
    RegisterCommand<Coin>("CmdDestroyCoin", &Coin::ServerDestroyCoin, {.requiresOwnership = false});
const engine::RemoteCall Coin::s_rpcDestroyCoin = RegisterRpc<Coin>("RpcDestroyCoin", &Coin::ClientDestroyCoin);

namespace {

// The root carries both picture and sensor, so this scale applies to the 1.2 trigger too: at rest
// it is 0.42 wide and 0.462 high.
constexpr engine::Vector2 COIN_REST_SCALE{0.35f, 0.385f};
constexpr engine::Vector2 COIN_SQUASHED_SCALE{0.385f, 0.315f};
// In the coin's own units (the picture is one unit across and the coin about a third of that).
constexpr engine::Vector2 COIN_TRIGGER_SIZE{1.2f, 1.2f};
constexpr int COIN_SORTING_ORDER = 7;

void BuildCoin(engine::GameObject& root) {
    NameGameLayers();
    root.AddComponent<engine::NetworkIdentity>();
    MechanismParts::AddSensorBody(root, COIN_TRIGGER_SIZE, {});
    MechanismParts::AddPicture(root, "coin", {0.5f, 0.5f}, COIN_SORTING_ORDER);
    auto& coin = root.AddComponent<Coin>();
    coin.m_coinParticle = MechanismParts::AddEffectModel(
        root, "CoinBurst",
        MechanismParts::Sparkles(16, 5.0f, engine::Color::FromHex("#fff7e6"), engine::Color::FromHex("#ffc93c")),
        "coin");
}

} // namespace

void Coin::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildCoin);
}

void Coin::Start() {
    IdleMotion::Start(transform(), COIN_REST_SCALE, COIN_SQUASHED_SCALE);
}

void Coin::OnTriggerEnter2D(engine::Collider2D& other) {
    // The walls and floor around it are no touch, nor the sensor of a door or chest laid next to it.
    if (other.gameObject().layer() == GROUND_LAYER || other.isTrigger() || m_asked) {
        return;
    }
    const auto* identity = other.GetComponentInParent<engine::NetworkIdentity>();
    if (identity != nullptr && identity->isLocalPlayer()) {
        LevelEvents::Record("coin", *this, {{"netId", netId()}});
        Messenger::Invoke(Events::ClientOnCoinCollected);
    }
    // Set for any toucher, own player or not, so this device counts a coin at most once.
    m_asked = true;
    CmdDestroyCoin();
}

void Coin::CmdDestroyCoin() {
    SendCommand(s_cmdDestroyCoin);
}

void Coin::ServerDestroyCoin() {
    if (m_removing) {
        return;
    }
    m_removing = true;
    // Sent while the object still exists on the network, since the call is addressed to this very
    // coin.
    RpcDestroyCoin();
    NetworkExtensions::DestroyNetworkObject(gameObject());
}

void Coin::RpcDestroyCoin() {
    SendRpc(s_rpcDestroyCoin);
}

void Coin::ClientDestroyCoin() {
    if (m_coinParticle) {
        EffectCopy::Instantiate(*m_coinParticle, transform().position());
    }
    gameObject().SetActive(false);
}

void Coin::Describe(nlohmann::json& out) const {
    out["netId"] = netId();
    // True on the asking peer at once, and on the server as soon as it accepts a request.
    out["taken"] = m_asked || m_removing;
}
