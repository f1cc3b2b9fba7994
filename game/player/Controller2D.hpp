#pragma once
// The contact sensor of the player's body.
//
// Every physics step it casts short rays out of the four sides of the body's box and records, as
// four flags, whether there is solid ground below, a ceiling above or a wall to the left or right,
// plus the direction the body faces. It never moves the body: the physics engine does that. The
// rays start one skin width inside the box and reach one skin width beyond it, so the flags report
// touching contact, not obstacles ahead. The movement state machine reads the flags and writes the
// facing direction back on a wall jump.
//
// Rays are spread over each side at about `DST_BETWEEN_RAYS`; the first and last ray of a side lie
// on the inset box's corners. Counts and spacings are fixed from the box's size at set-up. The
// body's own collider must not lie on a layer of `m_collisionMask`, since the rays start inside it.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/LayerMask.hpp"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
} // namespace engine

class Controller2D final : public engine::Component {
public:
    // Target distance between neighbouring rays, world units.
    static constexpr float DST_BETWEEN_RAYS = 0.25f;

    struct CollisionInfo {
        bool m_above = false;
        bool m_below = false;
        bool m_left = false;
        bool m_right = false;
        // -1 left, 1 right; 0 until the body first moves sideways.
        int m_faceDir = 0;

        // Clears the four contact flags; the facing direction carries over.
        void Reset();
    };

    // The four corners of the inset box, world units.
    struct RaycastOrigins {
        engine::Vector2 TopLeft;
        engine::Vector2 TopRight;
        engine::Vector2 BottomLeft;
        engine::Vector2 BottomRight;
    };

    // Settings.
    engine::LayerMask m_collisionMask;
    // Inset of the ray origins from the box's faces, world units.
    float m_skinWidth = 0.015f;

    // The result of the latest probing; the movement state machine flips `m_faceDir` on wall jumps.
    CollisionInfo m_collisions;

    int horizontalRayCount() const { return m_horizontalRayCount; }
    int verticalRayCount() const { return m_verticalRayCount; }
    float horizontalRaySpacing() const { return m_horizontalRaySpacing; }
    float verticalRaySpacing() const { return m_verticalRaySpacing; }
    const RaycastOrigins& raycastOrigins() const { return m_raycastOrigins; }

    // Whether the rays of the box's face towards `direction` (a unit step along one axis), cast from
    // the box as it stands now moved by `shift` (world units), meet nothing of the collision mask within
    // `distance` world units beyond that face. Only solid colliders count. A probe of what a move would
    // meet, for the movement assist; it leaves the contact flags alone.
    bool IsClear(engine::Vector2 direction, float distance, engine::Vector2 shift = {}) const;

    // How far to raise the body so that, walking towards `directionX` (-1 or 1) by `reach` world units
    // this step, its feet clear the edge of a floor ahead that belongs to another collider and lies at
    // the height of the floor underfoot (a lift's deck beside a ledge). The physics rests a body a hair
    // inside its floor's contact skin, so such an edge, level with the feet, stops it like a wall. 0
    // when there is no such edge (no floor ahead, the same floor, a step up or a drop).
    float SeamRiseAhead(float directionX, float reach) const;

    void Awake() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    struct InsetBox {
        engine::Vector2 min;
        engine::Vector2 max;
    };

    InsetBox Inset() const;
    void CalculateRaySpacing();
    void UpdateRaycastOrigins();
    // Sideways probing in the facing direction; the velocity does not influence it.
    void HorizontalCollisions(engine::Vector2 velocity);
    // Probing up or down, with the rays shifted by the step's displacement `velocity` (world units).
    void VerticalCollisions(engine::Vector2 velocity);

    int m_horizontalRayCount = 0;
    int m_verticalRayCount = 0;
    float m_horizontalRaySpacing = 0.0f;
    float m_verticalRaySpacing = 0.0f;
    engine::Ref<engine::BoxCollider2D> m_collider;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    RaycastOrigins m_raycastOrigins;
};
