/*
 * Answers ray, point and circle queries in two stages: Box2D proposes fixtures, then Accepts
 * filters them by layer and trigger setting, and the survivors are turned from fixtures into
 * colliders. Rays first pass through MakeRay, which normalizes and limits them, and each hit is
 * built by MakeHit. Colliders around a ray's start are looked up separately through
 * ForEachContaining, because Box2D's ray cast passes over them. As a collider can own several
 * fixtures, the methods that return lists also remove repeats.
 */
#include "engine/physics/WorldQueries.hpp"

#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Adapts a lambda to the callback shape of Box2D's broad phase.
template <class Visit> struct ProxyVisitor {
    const b2BroadPhase& broadPhase;
    Visit& visit;
    // Returning false ends the broad phase query, which is how a visitor stops early.
    bool QueryCallback(int proxyId) {
        // Box2D stores one proxy per fixture child, so a chain shape is visited once for each of
        // its edges that is near.
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        return visit(*proxy->fixture, proxy->childIndex);
    }
};

template <class Report> class RayVisitor final : public b2RayCastCallback {
public:
    // Only a reference is kept, so the callable has to outlive the visitor.
    explicit RayVisitor(Report& report) : m_report(report) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return m_report(*fixture, ToVector2(point), ToVector2(normal), fraction);
    }

private:
    Report& m_report;
};

// Box2D's ray callback answers: -1 skips the fixture, the fraction clips the ray there, 1 goes on.
constexpr float SKIP_FIXTURE = -1.0f;
constexpr float CONTINUE_RAY = 1.0f;

} // namespace

bool WorldQueries::Accepts(const Collider2D* collider, bool isSensor, int layerMask) const {
    return collider != nullptr && LayerMask(layerMask).Contains(collider->gameObject().layer()) &&
           (m_options.hitTriggers || !isSensor);
}

bool WorldQueries::MakeRay(Vector2 origin, Vector2 direction, float distance, Ray& ray) {
    const Vector2 unit = direction.normalized();
    // NaN is rejected here because std::clamp would let it through. Other distances are limited:
    // -3 becomes 0 and infinity becomes MAX_DISTANCE.
    if (!IsFinite(origin) || !IsFinite(unit) || unit == Vector2::zero() || std::isnan(distance)) {
        return false;
    }
    ray = {origin, unit, std::clamp(distance, 0.0f, MAX_DISTANCE)};
    return true;
}

RaycastHit2D WorldQueries::MakeHit(Collider2D& collider, Vector2 point, Vector2 normal, float fraction,
                                   const Ray& ray) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.point = point;
    hit.normal = normal;
    hit.fraction = fraction;
    // The fraction is relative to the limited ray length, not to the distance asked for: 0.25 on a
    // ray of length 8 gives 2.
    hit.distance = fraction * ray.length;
    Rigidbody2D* body = collider.attachedRigidbody();
    hit.rigidbody = body;
    // A collider on a child object reports the transform of the body it belongs to, not its own.
    hit.transform = body != nullptr ? &body->transform() : &collider.transform();
    return hit;
}

template <class Visit> void WorldQueries::ForEachNear(Vector2 center, float radius, Visit&& visit) const {
    // Box2D enlarges the boxes kept here, so a visit means only that a shape may be near. Callers
    // make the exact test themselves.
    const b2BroadPhase& broadPhase = m_world.GetContactManager().m_broadPhase;
    const b2Vec2 extent(radius, radius);
    b2AABB box;
    box.lowerBound = ToB2(center) - extent;
    box.upperBound = ToB2(center) + extent;
    ProxyVisitor<Visit> visitor{broadPhase, visit};
    broadPhase.Query(&visitor, box);
}

template <class Visit>
void WorldQueries::ForEachContaining(Vector2 point, int layerMask, Visit&& visit) const {
    const b2Vec2 p = ToB2(point);
    // The small radius gives the search box some area around the point.
    ForEachNear(point, b2_linearSlop, [&](const b2Fixture& fixture, int /*child*/) {
        const Collider2D* collider = ColliderOf(fixture);
        // True skips this fixture and goes on. Edge and chain shapes contain no point, so they
        // never count as surrounding it.
        if (!Accepts(collider, fixture.IsSensor(), layerMask) || !fixture.TestPoint(p)) {
            return true;
        }
        // A collider with overlapping shapes can be passed on more than once.
        return visit(*ColliderOf(fixture));
    });
}

RaycastHit2D WorldQueries::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    Ray ray;
    if (!MakeRay(origin, direction, distance, ray)) {
        return {};
    }
    if (m_options.startInColliders) {
        Collider2D* inside = nullptr;
        ForEachContaining(origin, layerMask, [&inside](Collider2D& collider) {
            inside = &collider;
            // One collider is enough. If several contain the origin, the order of the broad phase
            // decides.
            return false;
        });
        if (inside != nullptr) {
            return MakeHit(*inside, origin, -ray.direction, 0.0f, ray);
        }
    }
    // Box2D cannot cast a ray without length, but a distance of 0 still finds the colliders around
    // the origin above.
    if (ray.length <= 0.0f) {
        return {};
    }
    Collider2D* nearest = nullptr;
    Vector2 nearestPoint;
    Vector2 nearestNormal;
    float nearestFraction = 1.0f;
    auto report = [&](const b2Fixture& fixture, Vector2 point, Vector2 normal, float fraction) {
        Collider2D* collider = ColliderOf(fixture);
        if (!Accepts(collider, fixture.IsSensor(), layerMask)) {
            return SKIP_FIXTURE;
        }
        if (nearest == nullptr || fraction < nearestFraction) {
            nearest = collider;
            nearestPoint = point;
            nearestNormal = normal;
            nearestFraction = fraction;
        }
        // Clips the ray to this hit, so farther shapes drop out: after a hit at 0.6 and one at
        // 0.2, only what lies before 0.2 can still replace it.
        return fraction;
    };
    RayVisitor visitor(report);
    m_world.RayCast(&visitor, ToB2(ray.origin), ToB2(ray.origin + ray.direction * ray.length));
    return nearest != nullptr ? MakeHit(*nearest, nearestPoint, nearestNormal, nearestFraction, ray)
                              : RaycastHit2D{};
}

std::vector<RaycastHit2D> WorldQueries::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                   int layerMask) const {
    std::vector<RaycastHit2D> hits;
    Ray ray;
    if (!MakeRay(origin, direction, distance, ray)) {
        return hits;
    }
    // Colliders already reported at distance 0. The ray may still strike another of their shapes,
    // and the callback below skips those.
    std::vector<Collider2D*> inside;
    if (m_options.startInColliders) {
        ForEachContaining(origin, layerMask, [&](Collider2D& collider) {
            if (std::find(inside.begin(), inside.end(), &collider) == inside.end()) {
                inside.push_back(&collider);
                hits.push_back(MakeHit(collider, origin, -ray.direction, 0.0f, ray));
            }
            return true;
        });
    }
    if (ray.length > 0.0f) {
        struct Found {
            Collider2D* collider;
            Vector2 point;
            Vector2 normal;
            float fraction;
        };
        std::vector<Found> found;
        auto report = [&](const b2Fixture& fixture, Vector2 point, Vector2 normal, float fraction) {
            Collider2D* collider = ColliderOf(fixture);
            if (!Accepts(collider, fixture.IsSensor(), layerMask) ||
                std::find(inside.begin(), inside.end(), collider) != inside.end()) {
                return SKIP_FIXTURE;
            }
            found.push_back({collider, point, normal, fraction});
            // The ray keeps its full length, so every hit is collected. Box2D reports them in no
            // useful order, hence the sort.
            return CONTINUE_RAY;
        };
        RayVisitor visitor(report);
        m_world.RayCast(&visitor, ToB2(ray.origin), ToB2(ray.origin + ray.direction * ray.length));
        // Nearest first; equal distances in a fixed order so that every run agrees.
        std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction
                                            : x.collider->instanceId() < y.collider->instanceId();
        });
        std::vector<const Collider2D*> reported;
        for (const Found& hit : found) {
            // After sorting, a collider's first entry is its nearest. With A at 0.5 and 0.3 and B
            // at 0.4, the result is A at 0.3, then B at 0.4.
            if (std::find(reported.begin(), reported.end(), hit.collider) == reported.end()) {
                reported.push_back(hit.collider);
                hits.push_back(MakeHit(*hit.collider, hit.point, hit.normal, hit.fraction, ray));
            }
        }
    }
    return hits;
}

std::vector<Ref<Collider2D>> WorldQueries::OverlapCircleAll(Vector2 center, float radius,
                                                            int layerMask) const {
    std::vector<Ref<Collider2D>> result;
    // A radius of 0 is allowed and tests a single point.
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.0f) {
        return result;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    // The circle's centre is already in world coordinates, so its own transform must change
    // nothing.
    const b2Transform identity(b2Vec2_zero, b2Rot(0.0f));
    std::vector<const Collider2D*> seen;
    ForEachNear(center, radius, [&](const b2Fixture& fixture, int child) {
        Collider2D* collider = ColliderOf(fixture);
        // The exact overlap test comes last because it costs the most. A collider is marked as
        // seen only once a shape really overlaps, so a miss on one shape does not rule out its
        // others.
        if (Accepts(collider, fixture.IsSensor(), layerMask) &&
            std::find(seen.begin(), seen.end(), collider) == seen.end() &&
            b2TestOverlap(&circle, 0, fixture.GetShape(), child, identity,
                          fixture.GetBody()->GetTransform())) {
            seen.push_back(collider);
            result.emplace_back(collider);
        }
        return true;
    });
    return result;
}

// Runs the whole query and takes the first collider the broad phase found, which need not be the
// nearest.
Ref<Collider2D> WorldQueries::OverlapCircle(Vector2 center, float radius, int layerMask) const {
    const auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? Ref<Collider2D>() : all.front();
}

} // namespace engine
