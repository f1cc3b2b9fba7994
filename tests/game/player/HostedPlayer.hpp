#pragma once
// Starts a host on loopback in the test's engine and has its own client ask for a player made from
// the "Player" template at `start`; the stage runs the frames that takes.

#include "PhysicsStage.hpp"

#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "game/player/Player.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The host's own player; the test run stops at once when none comes.
inline Kelp::Player& SpawnHostedPlayer(PhysicsStage& stage, engine::Vector2 start = {}) {
    RegisterPlayerTemplate();
    engine::GameObject& startObject = engine::GameObject::Create("Player Start");
    startObject.transform().setPosition(start);
    startObject.AddComponent<engine::NetworkStartPosition>();
    auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
    manager.m_bindAddress = "127.0.0.1";
    manager.m_port = 0;
    manager.m_playerTemplate = std::string(PLAYER_TEMPLATE);
    EXPECT_TRUE(manager.StartHost());
    stage.RunFrames(2);
    EXPECT_TRUE(engine::NetworkClient::Get().AddPlayer());
    for (int frame = 0; frame < 20 && engine::NetworkClient::Get().localPlayer() == nullptr; ++frame) {
        stage.RunFrame();
    }
    engine::NetworkIdentity* const identity = engine::NetworkClient::Get().localPlayer();
    Kelp::Player* const player = identity != nullptr ? identity->GetComponent<Kelp::Player>() : nullptr;
    if (player == nullptr) {
        ADD_FAILURE() << "the host made no player";
        std::abort();
    }
    return *player;
}
