#pragma once
// A headless engine with a physics world and the audio service (on a silent device unless the test
// brings its own) for one test, and helpers
// that build solid blocks and a player-sized body with its contact sensor. The stage names the ground
// and player layers the way the game does.

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/player/Controller2D.hpp"
#include "game/player/PlayerTemplate.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <memory>
#include <string>

class PhysicsStage {
public:
    explicit PhysicsStage(std::shared_ptr<engine::AudioDevice> audio = engine::AudioDevice::Silent()) {
        engine::InstallPhysics(m_engine);
        m_engine.AddSystem(std::make_unique<engine::AudioSystem>(
            std::move(audio), engine::Resources::AssetsDirectory() / "audio"));
    }

    engine::Engine& engine() { return m_engine; }
    void RunFrame() { m_engine.RunFrame(engine::Time::fixedDeltaTime()); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }

    // A static box on the ground layer, `min` to `max` in world units.
    static engine::GameObject& Block(engine::Vector2 min, engine::Vector2 max, bool trigger = false) {
        engine::GameObject& block = engine::GameObject::Create("Block");
        block.setLayer(GROUND_LAYER);
        block.transform().setPosition((min + max) * 0.5f);
        auto& box = block.AddComponent<engine::BoxCollider2D>();
        box.setSize(max - min);
        box.setIsTrigger(trigger);
        return block;
    }

    // A body whose box is `size` around `center` with a sensor probing the ground layer; the
    // body's own layer is not probed.
    static Controller2D& Body(engine::Vector2 center, engine::Vector2 size, float skinWidth = 0.015f) {
        engine::GameObject& object = engine::GameObject::Create("Body");
        // Inactive while it is put together: the sensor sets up from its settings when it wakes.
        object.SetActive(false);
        object.setLayer(PLAYER_LAYER);
        object.transform().setPosition(center);
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        object.AddComponent<engine::BoxCollider2D>().setSize(size);
        auto& controller = object.AddComponent<Controller2D>();
        controller.m_skinWidth = skinWidth;
        controller.m_collisionMask = 1 << GROUND_LAYER;
        object.SetActive(true);
        return controller;
    }

private:
    HeadlessEngine m_engine;
};
