/*
 * Drives the Box2D world from the engine's fixed steps or, in manual mode, from Simulate; both
 * paths meet in RunStep. Components join and leave through Register and Unregister, and the lists
 * hold plain pointers without owning them, so a component has to unregister before it is
 * destroyed. BeginFrame moves bodies to blended poses between steps. A file-level pointer gives
 * the rest of the engine access to the single instance.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {

namespace {

PhysicsWorld* g_current = nullptr;

// Counts the ancestors: 0 for a root, 2 for a grandchild.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = transform.parent(); node != nullptr; node = node->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_world(b2Vec2(0.0f, -9.81f)) {
    ZET_ASSERT(g_current == nullptr,
               "Only one physics world may exist at a time; install physics once per engine");
    g_current = this;
    m_world.SetContactListener(&m_contacts);
    m_world.SetContactFilter(&m_layerCollisions);
    m_world.SetDestructionListener(&m_jointGoodbyes);
    const b2BodyDef ground;
    m_groundBody = m_world.CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
    // Runs before the members are destroyed, so Current() already answers nullptr while the Box2D
    // world is torn down.
    g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

PhysicsWorld* PhysicsWorld::RequireFor(const Component& user) {
    if (g_current == nullptr) {
        Log::Error(
            user.typeName() + " on '" + user.gameObject().name() +
                "' has no physics world: call engine::InstallPhysics(engine) after creating the engine",
            user);
    }
    return g_current;
}

void PhysicsWorld::BeginFrame() {
    // Comes before the early return so that the silence set by SceneUnloading also ends in manual
    // mode.
    m_contacts.EndSilence();
    if (!m_autoSimulation) {
        return;
    }
    const float blend = InterpolationBlend();
    for (Rigidbody2D* body : m_bodies) {
        body->Interpolate(blend);
    }
}

void PhysicsWorld::FixedStep() {
    if (m_autoSimulation) {
        RunStep(Time::fixedDeltaTime(), InterpolationBlend());
    }
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
    m_contacts.SilenceScene(scene);
}

bool PhysicsWorld::Simulate(float stepSeconds) {
    if (m_autoSimulation) {
        Log::Warning(
            "Physics2D::Simulate is ignored while automatic simulation is on; switch it off first with "
            "Physics2D::setAutoSimulation(false)");
        return false;
    }
    // Two checks are needed because RunStep clears m_stepping before it delivers messages;
    // delivering() covers that last phase.
    if (m_stepping || m_contacts.delivering()) {
        Log::Error("Physics2D::Simulate cannot run inside a physics step or a contact message");
        return false;
    }
    // NaN compares false with everything, so `<= 0` alone would let it through.
    if (!std::isfinite(stepSeconds) || stepSeconds <= 0.0f) {
        Log::Error("Physics2D::Simulate needs a positive step in seconds; got " +
                   std::to_string(stepSeconds));
        return false;
    }
    // Blend 1 is the newest end of the range, fitting here because BeginFrame does not interpolate
    // in manual mode.
    RunStep(stepSeconds, 1.0f);
    return true;
}

Vector2 PhysicsWorld::gravity() const {
    return ToVector2(m_world.GetGravity());
}

void PhysicsWorld::setGravity(Vector2 gravity) {
    if (!IsFinite(gravity)) {
        Log::Error("Physics2D::setGravity: ignored a gravity that is not a finite number");
        return;
    }
    m_world.SetGravity(ToB2(gravity));
    // Box2D does not move sleeping bodies, so a resting body would not react to the new gravity
    // until something else woke it.
    for (Rigidbody2D* body : m_bodies) {
        body->body()->SetAwake(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const auto valid = [](int layer) { return layer >= 0 && layer < LayerMask::LAYER_COUNT; };
    // SetIgnored drops bad layers silently, so the error has to be raised here.
    if (!valid(layer1) || !valid(layer2)) {
        Log::Error("Physics2D::IgnoreLayerCollision: layers must be between 0 and 31; got " +
                   std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    m_layerCollisions.SetIgnored(layer1, layer2, ignore);
    // Contacts that exist already are checked against the matrix again at the next step.
    for (Collider2D* collider : m_colliders) {
        const int layer = collider->gameObject().layer();
        if (layer == layer1 || layer == layer2) {
            for (b2Fixture* fixture : collider->m_fixtures) {
                fixture->Refilter();
            }
        }
    }
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
    std::erase(m_bodies, &body);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    std::erase(m_colliders, &collider);
}

void PhysicsWorld::Unregister(Joint2D& joint) {
    std::erase(m_joints, &joint);
}

void PhysicsWorld::WakeContacts(b2Body& body) {
    // Box2D lists a contact as soon as two bounding boxes overlap, so close neighbours that do not
    // quite touch are woken too.
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

// Joints are refreshed after the bodies and colliders have caught up with game code, and before
// the step, so a joint that is new or whose body changed already takes part in it.
void PhysicsWorld::RunStep(float stepSeconds, float blend) {
    m_stepping = true;
    for (Rigidbody2D* body : m_bodies) {
        body->SyncFromTransform(stepSeconds);
    }
    for (Collider2D* collider : m_colliders) {
        collider->SyncFromTransform();
    }
    for (Joint2D* joint : m_joints) {
        joint->Refresh(true);
    }
    m_world.Step(stepSeconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Rigidbody2D* body : BodiesParentsFirst()) {
        body->FinishStep(blend);
    }
    // Cleared before delivery because messages run game code. The loops over the lists have
    // finished by then, so handlers that add or remove components cannot invalidate an iteration.
    m_stepping = false;
    m_contacts.DeliverStepMessages();
}

float PhysicsWorld::InterpolationBlend() {
    const Clock& clock = Engine::Get().clock();
    // With time 1.05, fixedTime 1.04 and a step of 0.02 the blend is 0.5. The clamp holds it at 1
    // when the frame is more than one step ahead.
    return std::clamp(static_cast<float>((clock.time - clock.fixedTime) / clock.fixedDeltaTime), 0.0f, 1.0f);
}

std::vector<Rigidbody2D*> PhysicsWorld::BodiesParentsFirst() const {
    // A body written after its parent's body keeps its own world pose.
    std::vector<std::pair<int, Rigidbody2D*>> byDepth;
    byDepth.reserve(m_bodies.size());
    for (Rigidbody2D* body : m_bodies) {
        byDepth.emplace_back(DepthOf(body->transform()), body);
    }
    // Compares depths alone, and the stable sort keeps registration order among bodies of equal
    // depth, so the order does not depend on pointer values.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Rigidbody2D*> ordered;
    ordered.reserve(byDepth.size());
    for (const auto& entry : byDepth) {
        ordered.push_back(entry.second);
    }
    return ordered;
}

// Box2D calls this when destroying a body takes its joints along. Clearing the owner's pointer
// keeps it from using or destroying a freed joint, and lets Refresh see that the joint is missing.
void PhysicsWorld::JointGoodbyes::SayGoodbye(b2Joint* joint) {
    if (Joint2D* owner = JointOf(*joint)) {
        owner->ForgetJoint();
    }
}

PhysicsWorld& InstallPhysics(Engine& engine) {
    // Returning the existing world keeps a second call from reaching the constructor's assertion.
    // The engine owns the world; callers get a reference.
    if (PhysicsWorld* existing = engine.GetSystem<PhysicsWorld>()) {
        Log::Warning("InstallPhysics: the physics world is installed already");
        return *existing;
    }
    return engine.AddSystem(std::make_unique<PhysicsWorld>());
}

} // namespace engine
