#pragma once
// The physics service of the engine: one Box2D world with the rigid bodies, colliders and joints of
// every loaded scene.
//
// Each fixed step it first follows what game code did since the last step (transforms moved,
// colliders resized, layers changed, joints added), then runs one Box2D step, writes the bodies'
// poses back to their transforms and finally delivers the contact messages collected during the
// step. Game code is never called from inside the Box2D step. With automatic simulation off the
// fixed step does nothing and `Simulate` runs the same sequence on demand. Game code reaches it
// through `Physics2D`.

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/LayerCollisionMatrix.hpp"

#include <box2d/b2_world.h>

#include <vector>

namespace engine {

class Collider2D;
class Component;
class Engine;
class Joint2D;
class Rigidbody2D;

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's physics world, or nullptr when none is installed.
    static PhysicsWorld* Current();
    // The running world for a physics component about to join it; nullptr, with an error saying
    // how to fix it, when no world was installed.
    static PhysicsWorld* RequireFor(const Component& user);

    void BeginFrame() override;
    void FixedStep() override;
    // The scene's colliders are about to leave: their objects hear no more contact messages.
    void SceneUnloading(Scene& scene) override;

    // One step of `stepSeconds` on demand; only while automatic simulation is off, and never from
    // inside a contact message. Returns whether it stepped.
    bool Simulate(float stepSeconds);

    Vector2 gravity() const;
    void setGravity(Vector2 gravity);
    bool autoSimulation() const { return m_autoSimulation; }
    void setAutoSimulation(bool on) { m_autoSimulation = on; }
    bool queriesHitTriggers() const { return m_queriesHitTriggers; }
    void setQueriesHitTriggers(bool on) { m_queriesHitTriggers = on; }
    bool queriesStartInColliders() const { return m_queriesStartInColliders; }
    void setQueriesStartInColliders(bool on) { m_queriesStartInColliders = on; }
    const LayerCollisionMatrix& layerCollisions() const { return m_layerCollisions; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);

    const b2World& box2d() const { return m_world; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;

    class JointGoodbyes final : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}
    };

    b2World& box2d() { return m_world; }
    // A static body at the origin for joints that have no connected body.
    b2Body& groundBody() { return *m_groundBody; }
    ContactTracker& contacts() { return m_contacts; }
    void Register(Rigidbody2D& body) { m_bodies.push_back(&body); }
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider) { m_colliders.push_back(&collider); }
    void Unregister(Collider2D& collider);
    void Register(Joint2D& joint) { m_joints.push_back(&joint); }
    void Unregister(Joint2D& joint);

    // Wakes every body touching `body`, so that nothing keeps resting on a body that moved away or
    // disappeared.
    static void WakeContacts(b2Body& body);

    void RunStep(float stepSeconds, float blend);
    // Where the frame's time lies between the last two fixed steps, 0 to 1.
    static float InterpolationBlend();
    std::vector<Rigidbody2D*> BodiesParentsFirst() const;

    // Declared before the world, which refers to them, so that they outlive it.
    ContactTracker m_contacts;
    LayerCollisionMatrix m_layerCollisions;
    JointGoodbyes m_jointGoodbyes;
    b2World m_world;
    b2Body* m_groundBody = nullptr;

    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Collider2D*> m_colliders;
    std::vector<Joint2D*> m_joints;

    bool m_autoSimulation = true;
    bool m_queriesHitTriggers = true;
    bool m_queriesStartInColliders = true;
    bool m_stepping = false;
};

// Adds the physics world to `engine`; call once, after creating the engine.
PhysicsWorld& InstallPhysics(Engine& engine);

} // namespace engine
