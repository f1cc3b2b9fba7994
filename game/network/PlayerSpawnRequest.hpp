#pragma once
// A scene object that asks the server for this client's player object once the client has joined
// and is ready; the server builds it from the network manager's player template at a start
// position. One request per client and scene.

#include "engine/core/Component.hpp"

class PlayerSpawnRequest final : public engine::Component {
public:
    void Update() override;

private:
    bool m_requested = false;
};
