/*
 * Forwards static calls to the installed PhysicsWorld, which is looked up again on each call, so
 * no state is kept here. Reads go through Ask, which hands out a const world and returns a
 * fallback when there is none; changes go through Tell, which then does nothing. Queries run on a
 * short-lived WorldQueries built from the world's switches and the call's own filter. Checks on
 * gravity, layers and step length are left to the world's methods.
 */
#include "engine/physics/Physics2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/WorldQueries.hpp"

namespace engine {

namespace {

// Callers must handle nullptr. The operation name goes into the message, so each caller passes the
// public method's name.
PhysicsWorld* RequireWorld(const char* operation) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        Log::Error(
            std::string("Physics2D::") + operation +
            ": no physics world is installed; call engine::InstallPhysics(engine) after creating the engine");
    }
    return world;
}

// What `read` finds in the world, or `fallback` without one.
template <class Result, class Read> Result Ask(const char* operation, Result fallback, Read read) {
    // The result type comes from the fallback argument, and what `read` returns has to convert to
    // it. `read` runs before this returns, which is why callers may capture their parameters by
    // reference.
    const PhysicsWorld* world = RequireWorld(operation);
    return world != nullptr ? read(*world) : fallback;
}

template <class Change> void Tell(const char* operation, Change change) {
    if (PhysicsWorld* world = RequireWorld(operation)) {
        change(*world);
    }
}

// Each switch is settled separately: a filter with just hitTriggers = false skips triggers for
// this query and still follows the world's startInColliders setting. The world must be const here,
// because that selects the public box2d() overload; the mutable one is private.
WorldQueries QueriesOf(const PhysicsWorld& world, const QueryFilter& filter) {
    return WorldQueries(world.box2d(), {filter.hitTriggers.value_or(world.queriesHitTriggers()),
                                        filter.startInColliders.value_or(world.queriesStartInColliders())});
}

} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                QueryFilter filter) {
    return Ask("Raycast", RaycastHit2D{}, [&](const PhysicsWorld& world) {
        return QueriesOf(world, filter).Raycast(origin, direction, distance, layerMask);
    });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask, QueryFilter filter) {
    return Ask("RaycastAll", std::vector<RaycastHit2D>{}, [&](const PhysicsWorld& world) {
        return QueriesOf(world, filter).RaycastAll(origin, direction, distance, layerMask);
    });
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask, QueryFilter filter) {
    // The ray is cut at the end point by passing the segment's length as the distance: from (1, 1)
    // to (4, 5) the direction is (3, 4) and the distance 5. A missing world is logged under the
    // name Raycast.
    return Raycast(start, end - start, (end - start).magnitude(), layerMask, filter);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask,
                                                 QueryFilter filter) {
    return RaycastAll(start, end - start, (end - start).magnitude(), layerMask, filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask,
                                                         QueryFilter filter) {
    return Ask("OverlapCircleAll", std::vector<Ref<Collider2D>>{}, [&](const PhysicsWorld& world) {
        return QueriesOf(world, filter).OverlapCircleAll(point, radius, layerMask);
    });
}

Ref<Collider2D> Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, QueryFilter filter) {
    return Ask("OverlapCircle", Ref<Collider2D>{}, [&](const PhysicsWorld& world) {
        return QueriesOf(world, filter).OverlapCircle(point, radius, layerMask);
    });
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Tell("IgnoreLayerCollision",
         [&](PhysicsWorld& world) { world.IgnoreLayerCollision(layer1, layer2, ignore); });
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // The matrix stores which pairs collide, so the answer is negated. A layer outside 0..31
    // therefore counts as ignored, since Collides returns false for it, whereas without a world
    // the answer is false.
    return Ask("GetIgnoreLayerCollision", false,
               [&](const PhysicsWorld& world) { return !world.layerCollisions().Collides(layer1, layer2); });
}

Vector2 Physics2D::gravity() {
    return Ask("gravity", Vector2::zero(), [](const PhysicsWorld& world) { return world.gravity(); });
}

void Physics2D::setGravity(Vector2 gravity) {
    Tell("setGravity", [gravity](PhysicsWorld& world) { world.setGravity(gravity); });
}

bool Physics2D::queriesHitTriggers() {
    return Ask("queriesHitTriggers", false,
               [](const PhysicsWorld& world) { return world.queriesHitTriggers(); });
}

void Physics2D::setQueriesHitTriggers(bool on) {
    Tell("setQueriesHitTriggers", [on](PhysicsWorld& world) { world.setQueriesHitTriggers(on); });
}

bool Physics2D::queriesStartInColliders() {
    return Ask("queriesStartInColliders", false,
               [](const PhysicsWorld& world) { return world.queriesStartInColliders(); });
}

void Physics2D::setQueriesStartInColliders(bool on) {
    Tell("setQueriesStartInColliders", [on](PhysicsWorld& world) { world.setQueriesStartInColliders(on); });
}

bool Physics2D::autoSimulation() {
    return Ask("autoSimulation", false, [](const PhysicsWorld& world) { return world.autoSimulation(); });
}

void Physics2D::setAutoSimulation(bool on) {
    Tell("setAutoSimulation", [on](PhysicsWorld& world) { world.setAutoSimulation(on); });
}

bool Physics2D::Simulate(float stepSeconds) {
    // Stepping changes the world and also returns a result, so neither Ask, with its const world,
    // nor Tell, which returns nothing, fits. False means either no world or a step that the world
    // refused.
    PhysicsWorld* world = RequireWorld("Simulate");
    return world != nullptr && world->Simulate(stepSeconds);
}

} // namespace engine
