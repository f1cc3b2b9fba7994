#pragma once
// A headless engine over a data folder of its own, with a physics world and a silent audio device,
// that runs a host on loopback: a server with its own client, as every game runs, for tests of
// networked game components. Objects the test builds are spawned on the server with `Spawn`; one
// frame is one physics step.

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <memory>

class HostStage {
public:
    HostStage() {
        engine::InstallPhysics(m_engine);
        m_engine.AddSystem(std::make_unique<engine::AudioSystem>(
            engine::AudioDevice::Silent(), engine::Resources::AssetsDirectory() / "audio"));
    }

    engine::Engine& engine() { return m_engine; }
    void RunFrame() { m_engine.RunFrame(engine::Time::fixedDeltaTime()); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }

    // Starts the host and lets its own client join and get ready.
    void StartHost() {
        auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
        manager.m_bindAddress = "127.0.0.1";
        manager.m_port = 0;
        ASSERT_TRUE(manager.StartHost());
        for (int frame = 0; frame < 20 && !engine::NetworkClient::Get().isReady(); ++frame) {
            RunFrame();
        }
        ASSERT_TRUE(engine::NetworkClient::Get().isReady());
    }

    // The server's end of the host's own client.
    static engine::ConnectionToClient& LocalConnection() {
        for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
            if (connection->isLocal()) {
                return *connection;
            }
        }
        ADD_FAILURE() << "the host has no local connection";
        std::abort();
    }

    // Spawns `object` on every peer, owned by the host's own client when `owned`, and runs the
    // frames that bring it to the client.
    void Spawn(engine::GameObject& object, bool owned = false) {
        ASSERT_TRUE(engine::NetworkServer::Get().Spawn(object, owned ? &LocalConnection() : nullptr));
        RunFrames(2);
    }

private:
    HeadlessEngine m_engine;
};
