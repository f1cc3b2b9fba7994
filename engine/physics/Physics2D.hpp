#pragma once
// Game code's door to the running physics world: queries, the layer collision matrix, gravity and
// the global switches. Layer masks select layers by bit (see `LayerMask`); by default queries skip
// the "Ignore Raycast" layer. What a query counts besides its mask follows the global switches
// unless the call passes a `QueryFilter` of its own, so code that needs other rules for a ray never
// flips the switches that the rest of the game reads. Without an installed physics world every
// call logs an error and finds nothing.

#include "engine/core/Mathf.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/RaycastHit2D.hpp"

#include <optional>
#include <vector>

namespace engine {

class Collider2D;

// One query's exceptions to the global switches; a field left empty follows its switch.
struct QueryFilter {
    // Whether trigger colliders count (`Physics2D::queriesHitTriggers`).
    std::optional<bool> hitTriggers = std::nullopt;
    // Whether a ray reports the colliders it starts inside (`Physics2D::queriesStartInColliders`).
    std::optional<bool> startInColliders = std::nullopt;
};

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest collider along the ray from `origin` in `direction` (any length but zero), at
    // most `distance` world units away.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers, QueryFilter filter = {});
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers,
                                                QueryFilter filter = {});
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers,
                                 QueryFilter filter = {});
    static std::vector<RaycastHit2D>
    LinecastAll(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers, QueryFilter filter = {});
    // Colliders overlapping the circle, in the order the physics engine finds them.
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vector2 point, float radius,
                                                         int layerMask = DefaultRaycastLayers,
                                                         QueryFilter filter = {});
    static Ref<Collider2D> OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers,
                                         QueryFilter filter = {});

    // Colliders on these two layers stop touching each other (or touch again).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // World units per second squared; (0, -9.81) to begin with.
    static Vector2 gravity();
    static void setGravity(Vector2 gravity);
    // Whether queries report trigger colliders; true to begin with.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);
    // Whether rays report the colliders they start inside; true to begin with.
    static bool queriesStartInColliders();
    static void setQueriesStartInColliders(bool on);
    // Whether the world steps by itself every fixed step; true to begin with.
    static bool autoSimulation();
    static void setAutoSimulation(bool on);
    // One step of `stepSeconds` while automatic simulation is off; contact messages are delivered
    // before it returns. Returns whether it stepped.
    static bool Simulate(float stepSeconds);
};

} // namespace engine
