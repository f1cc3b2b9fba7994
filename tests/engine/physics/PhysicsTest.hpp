#pragma once
// A headless engine with the physics world installed, and builders for the small scenes the
// physics tests use.

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace physics_test {

using engine::GameObject;
using engine::Vector2;

// Runs a function in every FixedUpdate of its object, so tests can act between physics steps.
class FixedAction : public engine::Component {
public:
    explicit FixedAction(std::function<void()> action) : m_action(std::move(action)) {}
    void FixedUpdate() override { m_action(); }

private:
    std::function<void()> m_action;
};

// Writes every contact message its object receives into a shared log as "<object> <message>
// <other object>", and keeps the last collision.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : m_log(log) {}
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        Note("collision", *collision.collider);
        lastCollision = collision;
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other); }

    std::optional<engine::Collision2D> lastCollision;

private:
    void Note(const char* message, const engine::Collider2D& other) {
        m_log.push_back(gameObject().name() + " " + message + " " + other.gameObject().name());
    }
    std::vector<std::string>& m_log;
};

// The log with runs of the same line folded into one, so stays read as a single entry.
inline std::vector<std::string> Folded(const std::vector<std::string>& log) {
    std::vector<std::string> folded;
    for (const std::string& line : log) {
        if (folded.empty() || folded.back() != line) {
            folded.push_back(line);
        }
    }
    return folded;
}

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine::InstallPhysics(m_engine); }

    // An object at `position` with a box collider of `size`, and a rigid body of `type` when given.
    static GameObject& Box(const std::string& name, Vector2 position, Vector2 size = Vector2::one(),
                           std::optional<engine::RigidbodyType2D> type = engine::RigidbodyType2D::Dynamic) {
        GameObject& object = GameObject::Create(name);
        object.transform().setPosition(position);
        if (type) {
            object.AddComponent<engine::Rigidbody2D>().setBodyType(*type);
        }
        object.AddComponent<engine::BoxCollider2D>().setSize(size);
        return object;
    }

    // A static floor whose top face lies at y = 0.
    static GameObject& Floor(float width = 40.0f) {
        return Box("Floor", {0.0f, -0.5f}, {width, 1.0f}, std::nullopt);
    }

    static engine::Rigidbody2D& Body(GameObject& object) {
        return *object.GetComponent<engine::Rigidbody2D>();
    }

    // Frames of one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(engine::Time::fixedDeltaTime());
        }
    }

    HeadlessEngine m_engine;
};

} // namespace physics_test
