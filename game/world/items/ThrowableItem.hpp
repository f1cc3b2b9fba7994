#pragma once
// An item that is used by throwing it. The server's use sends `RpcUse` and then lets the hands put
// the item down: every client first gives the still frozen item the throw velocity, mirrored to the
// way the carrier faces (the carried item shares the carrier's world scale), and the put that
// follows over the same ordered channel unfreezes it and leaves that velocity alone, so the item
// leaves the hands flying.

#include "game/world/items/DynamicItem.hpp"

class ThrowableItem : public DynamicItem {
public:
    // Setting: world units per second, x for a throw to the right.
    engine::Vector2 m_throwVelocity;

    // Raised on every client once the throw velocity is set.
    engine::Event<> Thrown;

    bool ServerUse() override;
    void RpcUse();

protected:
    void OnPut(engine::Vector2 /*velocity*/) override {}

private:
    void ClientUse();

    static const engine::RemoteCall s_rpcUse;
};
