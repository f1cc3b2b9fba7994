#include "engine/physics/Physics2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/WorldQueries.hpp"

namespace engine {

namespace {

PhysicsWorld* RequireWorld(const char* operation) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        Log::Error(std::string("Physics2D::") + operation +
                   ": no physics world is installed; call engine::InstallPhysics(engine) after creating the engine");
    }
    return world;
}

WorldQueries QueriesOf(const PhysicsWorld& world) {
    return WorldQueries(world.box2d(), {world.queriesHitTriggers(), world.queriesStartInColliders()});
}

} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const PhysicsWorld* world = RequireWorld("Raycast");
    return world != nullptr ? QueriesOf(*world).Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const PhysicsWorld* world = RequireWorld("RaycastAll");
    return world != nullptr ? QueriesOf(*world).RaycastAll(origin, direction, distance, layerMask)
                            : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    return Raycast(start, end - start, (end - start).magnitude(), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
    return RaycastAll(start, end - start, (end - start).magnitude(), layerMask);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    const PhysicsWorld* world = RequireWorld("OverlapCircleAll");
    return world != nullptr ? QueriesOf(*world).OverlapCircleAll(point, radius, layerMask)
                            : std::vector<Ref<Collider2D>>{};
}

Ref<Collider2D> Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    const PhysicsWorld* world = RequireWorld("OverlapCircle");
    return world != nullptr ? QueriesOf(*world).OverlapCircle(point, radius, layerMask) : Ref<Collider2D>{};
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* world = RequireWorld("IgnoreLayerCollision")) {
        world->IgnoreLayerCollision(layer1, layer2, ignore);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsWorld* world = RequireWorld("GetIgnoreLayerCollision");
    return world != nullptr && !world->layerCollisions().Collides(layer1, layer2);
}

Vector2 Physics2D::gravity() {
    const PhysicsWorld* world = RequireWorld("gravity");
    return world != nullptr ? world->gravity() : Vector2::zero();
}

void Physics2D::setGravity(Vector2 gravity) {
    if (PhysicsWorld* world = RequireWorld("setGravity")) {
        world->setGravity(gravity);
    }
}

bool Physics2D::queriesHitTriggers() {
    const PhysicsWorld* world = RequireWorld("queriesHitTriggers");
    return world != nullptr && world->queriesHitTriggers();
}

void Physics2D::setQueriesHitTriggers(bool on) {
    if (PhysicsWorld* world = RequireWorld("setQueriesHitTriggers")) {
        world->setQueriesHitTriggers(on);
    }
}

bool Physics2D::queriesStartInColliders() {
    const PhysicsWorld* world = RequireWorld("queriesStartInColliders");
    return world != nullptr && world->queriesStartInColliders();
}

void Physics2D::setQueriesStartInColliders(bool on) {
    if (PhysicsWorld* world = RequireWorld("setQueriesStartInColliders")) {
        world->setQueriesStartInColliders(on);
    }
}

bool Physics2D::autoSimulation() {
    const PhysicsWorld* world = RequireWorld("autoSimulation");
    return world != nullptr && world->autoSimulation();
}

void Physics2D::setAutoSimulation(bool on) {
    if (PhysicsWorld* world = RequireWorld("setAutoSimulation")) {
        world->setAutoSimulation(on);
    }
}

bool Physics2D::Simulate(float stepSeconds) {
    PhysicsWorld* world = RequireWorld("Simulate");
    return world != nullptr && world->Simulate(stepSeconds);
}

} // namespace engine
