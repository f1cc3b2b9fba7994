#pragma once
// Ray, line and circle queries against the colliders of a Box2D world, with the layer mask, the
// choice of whether triggers count and whether a ray reports the colliders it starts inside (Box2D
// itself never does: such a collider is reported here at distance 0, its normal facing back along
// the ray). Every collider appears at most once in a result, with its nearest hit.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/RaycastHit2D.hpp"

#include <vector>

class b2World;

namespace engine {

class Collider2D;

struct QueryOptions {
    bool hitTriggers = true;
    bool startInColliders = true;
};

class WorldQueries {
public:
    // Rays longer than this (an infinite distance included) are cut to it.
    static constexpr float MAX_DISTANCE = 100000.0f;

    WorldQueries(const b2World& world, QueryOptions options) : m_world(world), m_options(options) {}

    // The nearest hit; an empty hit for a zero direction or when nothing is hit.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const;
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         int layerMask) const;
    // Every collider overlapping the circle, in the order the broad phase finds them.
    std::vector<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius, int layerMask) const;
    Ref<Collider2D> OverlapCircle(Vector2 center, float radius, int layerMask) const;

private:
    struct Ray {
        Vector2 origin;
        Vector2 direction; // unit length
        float length = 0.0f;
    };

    // False for a zero or non-finite direction.
    static bool MakeRay(Vector2 origin, Vector2 direction, float distance, Ray& ray);
    static RaycastHit2D MakeHit(Collider2D& collider, Vector2 point, Vector2 normal, float fraction,
                                const Ray& ray);
    // Calls `visit(collider)` for each collider whose shape contains `point` until it returns false.
    template <class Visit> void ForEachContaining(Vector2 point, int layerMask, Visit&& visit) const;
    // Calls `visit(fixture, childIndex)` for each fixture child whose box overlaps the circle's.
    template <class Visit> void ForEachNear(Vector2 center, float radius, Visit&& visit) const;
    bool Accepts(const Collider2D* collider, bool isSensor, int layerMask) const;

    const b2World& m_world;
    QueryOptions m_options;
};

} // namespace engine
