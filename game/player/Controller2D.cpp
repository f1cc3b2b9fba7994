/*
 * Feels for walls, floors and ceilings around a box-shaped body with short rays and keeps the
 * result as contact flags. Awake fixes how many rays each side gets and how far apart; each
 * physics step then clears the flags, takes the box corners afresh and casts sideways and up or
 * down. The facing direction outlasts the clearing, because it picks the side the next step looks
 * at. IsClear and SeamRiseAhead are separate queries that read the box where it is now and leave
 * the flags alone.
 */
#include "game/player/Controller2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Sideways speed (world units per second) above which the body counts as facing where it moves.
constexpr float FACE_SPEED_THRESHOLD = 0.025f;
// Fewer rays than this on a side leave no ray on one of its corners.
constexpr int MIN_RAYS_PER_SIDE = 2;

int RayCountFor(float sideLength) {
    return engine::Mathf::RoundToInt(sideLength / Controller2D::DST_BETWEEN_RAYS);
}

} // namespace

void Controller2D::CollisionInfo::Reset() {
    m_above = false;
    m_below = false;
    m_left = false;
    m_right = false;
}

void Controller2D::Awake() {
    m_collider = ComponentExtensions::GetRequiredComponent<engine::BoxCollider2D>(*this);
    m_rigidbody = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
    if (m_collider) {
        CalculateRaySpacing();
    }
}

// Rays start one skin width inside the box, so a surface touching it still lies ahead of them and
// not at their origin.
Controller2D::InsetBox Controller2D::Inset() const {
    const engine::ColliderBounds bounds = m_collider->bounds();
    const engine::Vector2 skin{m_skinWidth, m_skinWidth};
    return {bounds.min + skin, bounds.max - skin};
}

void Controller2D::CalculateRaySpacing() {
    const InsetBox box = Inset();
    const float width = box.max.x - box.min.x;
    const float height = box.max.y - box.min.y;
    m_horizontalRayCount = RayCountFor(height);
    m_verticalRayCount = RayCountFor(width);
    if (m_horizontalRayCount < MIN_RAYS_PER_SIDE || m_verticalRayCount < MIN_RAYS_PER_SIDE) {
        engine::Log::Error(
            "Controller2D: the box of '" + gameObject().name() +
                "' is too small for its rays: make it at least 0.375 units on each side after the skin "
                "width; two rays per side are cast meanwhile",
            *this);
        m_horizontalRayCount = std::max(m_horizontalRayCount, MIN_RAYS_PER_SIDE);
        m_verticalRayCount = std::max(m_verticalRayCount, MIN_RAYS_PER_SIDE);
    }
    // Dividing by the gaps, one fewer than the rays, puts the first and last ray on the corners: a
    // height of 0.9 with 4 rays gives 0.3, so rays at 0, 0.3, 0.6 and 0.9. The minimum of two rays
    // above keeps the divisor from being zero.
    m_horizontalRaySpacing = height / static_cast<float>(m_horizontalRayCount - 1);
    m_verticalRaySpacing = width / static_cast<float>(m_verticalRayCount - 1);
}

void Controller2D::UpdateRaycastOrigins() {
    const InsetBox box = Inset();
    m_raycastOrigins.BottomLeft = {box.min.x, box.min.y};
    m_raycastOrigins.BottomRight = {box.max.x, box.min.y};
    m_raycastOrigins.TopLeft = {box.min.x, box.max.y};
    m_raycastOrigins.TopRight = {box.max.x, box.max.y};
}

void Controller2D::FixedUpdate() {
    if (!m_collider || !m_rigidbody) {
        return;
    }
    m_collisions.Reset();
    UpdateRaycastOrigins();
    HorizontalCollisions(m_rigidbody->velocity());
    // Scaled to one step because the sideways part shifts the ray origins: 5 units per second over
    // 0.02 s casts from 0.1 units ahead.
    VerticalCollisions(m_rigidbody->velocity() * engine::Time::fixedDeltaTime());
    const float velocityX = m_rigidbody->velocity().x;
    // Below the threshold the last facing stays, so a body coming to rest keeps looking the way it
    // moved.
    if (std::abs(velocityX) > FACE_SPEED_THRESHOLD) {
        m_collisions.m_faceDir = velocityX >= 0.0f ? 1 : -1;
    }
}

void Controller2D::HorizontalCollisions(engine::Vector2 /*velocity*/) {
    const auto directionX = static_cast<float>(m_collisions.m_faceDir);
    // Half of this length covers the skin inside the box, leaving one skin width of reach beyond
    // the face.
    float rayLength = 2.0f * m_skinWidth;
    // Walls are solid colliders only: a trigger beside the body is no wall to slide on.
    const engine::QueryFilter solidOnly{.hitTriggers = false};
    const engine::Vector2 start =
        directionX == -1.0f ? m_raycastOrigins.BottomLeft : m_raycastOrigins.BottomRight;
    for (int i = 0; i < m_horizontalRayCount; ++i) {
        const engine::Vector2 origin =
            start + engine::Vector2{0.0f, m_horizontalRaySpacing * static_cast<float>(i)};
        if (const auto hit = engine::Physics2D::Raycast(origin, {directionX, 0.0f}, rayLength,
                                                        m_collisionMask, solidOnly)) {
            rayLength = hit.distance;
            m_collisions.m_left = directionX == -1.0f;
            m_collisions.m_right = directionX == 1.0f;
        }
    }
}

void Controller2D::VerticalCollisions(engine::Vector2 velocity) {
    // With zero vertical speed the rays go down, so a resting body still finds its floor; a rising
    // one looks up only and reports no floor.
    const float directionY = velocity.y > 0.0f ? 1.0f : -1.0f;
    float rayLength = 2.0f * m_skinWidth;
    const engine::Vector2 start =
        directionY == -1.0f ? m_raycastOrigins.BottomLeft : m_raycastOrigins.TopLeft;
    for (int i = 0; i < m_verticalRayCount; ++i) {
        const engine::Vector2 origin =
            start + engine::Vector2{m_verticalRaySpacing * static_cast<float>(i) + velocity.x, 0.0f};
        if (const auto hit =
                engine::Physics2D::Raycast(origin, {0.0f, directionY}, rayLength, m_collisionMask)) {
            rayLength = hit.distance;
            m_collisions.m_below = directionY == -1.0f;
            m_collisions.m_above = velocity.y > 0.0f;
        }
    }
}

// Casts from the face that `direction` points to, which must lie along one axis. Down (0, -1)
// starts at the lower left corner and steps right; right (1, 0) starts at the lower right and
// steps up. `shift` asks the question as if the box stood elsewhere.
bool Controller2D::IsClear(engine::Vector2 direction, float distance, engine::Vector2 shift) const {
    if (!m_collider) {
        return true;
    }
    const InsetBox box = Inset();
    const bool vertical = direction.x == 0.0f;
    // The face's first corner and the step to the next ray along it.
    const engine::Vector2 corner{direction.x > 0.0f ? box.max.x : box.min.x,
                                 direction.y > 0.0f ? box.max.y : box.min.y};
    const int count = vertical ? m_verticalRayCount : m_horizontalRayCount;
    const engine::Vector2 step = vertical ? engine::Vector2{m_verticalRaySpacing, 0.0f}
                                          : engine::Vector2{0.0f, m_horizontalRaySpacing};
    const engine::QueryFilter solidOnly{.hitTriggers = false};
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 origin = corner + shift + step * static_cast<float>(i);
        // The skin width is added because the origin lies that far inside the face, so `distance`
        // counts from the box's edge.
        if (engine::Physics2D::Raycast(origin, direction, distance + m_skinWidth, m_collisionMask,
                                       solidOnly)) {
            return false;
        }
    }
    return true;
}

// Tells how far to lift the body so its feet clear the edge where one floor collider meets the
// next. With a skin width of 0.02 the ground ray is 0.04 long; feet 0.01 above the floor ahead
// measure 0.03, so the rise is 0.01.
float Controller2D::SeamRiseAhead(float directionX, float reach) const {
    if (!m_collider || directionX == 0.0f) {
        return 0.0f;
    }
    const InsetBox box = Inset();
    const float front = directionX > 0.0f ? box.max.x : box.min.x;
    const float groundRay = 2.0f * m_skinWidth;
    const engine::QueryFilter solidOnly{.hitTriggers = false};
    const auto floorAt = [&](float x) {
        return engine::Physics2D::Raycast({x, box.min.y}, {0.0f, -1.0f}, groundRay, m_collisionMask, solidOnly);
    };
    const engine::RaycastHit2D under = floorAt(front);
    // Past the contact skin on both sides, where the edge of a floor ahead meets the body this step.
    const engine::RaycastHit2D ahead = floorAt(front + directionX * (reach + groundRay));
    // No lift if either point lacks a floor, if both share one collider and so have no seam, or if
    // the heights differ by more than the skin width, which is a real step.
    if (!under || !ahead || ahead.collider == under.collider ||
        std::abs(ahead.distance - under.distance) > m_skinWidth) {
        return 0.0f;
    }
    // With the feet as high over that floor as the ground rays reach, the physics meets its top, not
    // its edge.
    return std::max(0.0f, groundRay - ahead.distance);
}

void Controller2D::Describe(nlohmann::json& out) const {
    out["above"] = m_collisions.m_above;
    out["below"] = m_collisions.m_below;
    out["left"] = m_collisions.m_left;
    out["right"] = m_collisions.m_right;
    out["faceDir"] = m_collisions.m_faceDir;
    out["horizontalRayCount"] = m_horizontalRayCount;
    out["verticalRayCount"] = m_verticalRayCount;
}
