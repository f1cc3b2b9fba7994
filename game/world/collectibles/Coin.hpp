#pragma once
// A coin: it bobs in place until something touches it, then vanishes on every peer in a burst of
// sparkles with a chime. The device whose own player touched it counts it (the bus event
// "ClientOnCoinCollected", which the level manager adds up); whoever touched it asks the server to
// remove it, free of ownership. The server tells every client to play the effect and hide it, and
// removes it everywhere a moment later. A coin touched on two devices at once is asked for twice; the
// effect may play twice but the server removes it once.

#include "engine/core/Ref.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

class Coin final : public engine::NetworkBehaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Coin";
    static void RegisterTemplate();

    // Setting: the effect model copied under the level root when the coin goes.
    engine::Ref<engine::GameObject> m_coinParticle;

    void CmdDestroyCoin();

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    void ServerDestroyCoin();
    void RpcDestroyCoin();
    void ClientDestroyCoin();

    static const engine::RemoteCall s_cmdDestroyCoin;
    static const engine::RemoteCall s_rpcDestroyCoin;

    // Server: the removal has been asked for.
    bool m_removing = false;
    // This peer has asked already.
    bool m_asked = false;
};
