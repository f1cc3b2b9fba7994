#pragma once
// The base of everything that acts for an enemy, a turret, a bomb or a mine: explode, shoot, throw
// itself, draw a beam, launch a missile. Every weapon has the same fire cycle, run on the server: a
// request while the weapon is busy is dropped; otherwise it is busy at once, takes its shot after
// `m_activationDelay` seconds, tells every client (`Activated`), and after `m_reloadTime` seconds
// more is ready again and tells them that too (`Ready`). A shot that waits for its arm delay tells
// every client when the wait begins (`Arming`, with its length), so every peer can show the wind-up
// before the shot hurts. `ServerReset` cancels a pending shot or reload and makes it ready at once,
// without telling anyone. Only the host's `IsReady` is meaningful; a remote client's copy always
// reads ready.

#include "engine/core/Event.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Routine.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <functional>
#include <string_view>

class WeaponBase : public engine::NetworkBehaviour {
public:
    // Settings, seconds of game time.
    float m_reloadTime = 1.0f;
    float m_activationDelay = 0.0f;

    // Raised on every client when the shot has been taken, and when the weapon is ready again.
    engine::Event<> Ready;
    engine::Event<> Activated;
    // Raised on every client when a shot starts its arm delay, with the delay in seconds.
    engine::Event<float> Arming;

    bool IsReady() const { return m_isReady; }

    // Server only: requests a shot.
    void ServerFire();
    // Server only: cancels what is pending and makes the weapon ready.
    void ServerReset();

    void Describe(nlohmann::json& out) const override;

protected:
    // The shot itself, on the server.
    virtual void ServerShot() = 0;
    // Makes an object of `templateName` at `position` under the level root, lets `prepare` set it
    // up and spawns it on every peer; none when the template is unknown.
    static engine::GameObject* SpawnUnderRoot(std::string_view templateName, engine::Vector3 position,
                                              float rotation,
                                              const std::function<void(engine::GameObject&)>& prepare = {});

private:
    static constexpr const char* FIRE_ROUTINE = "Fire";

    engine::Routine FireSequence();
    void RpcArming(float seconds);
    void RpcActivated();
    void RpcReady();
    void ClientArming(float seconds);
    void ClientActivated();
    void ClientReady();

    static const engine::RemoteCall s_rpcArming;
    static const engine::RemoteCall s_rpcActivated;
    static const engine::RemoteCall s_rpcReady;

    bool m_isReady = true;
};
