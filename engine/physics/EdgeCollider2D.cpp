#include "engine/physics/EdgeCollider2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"

#include <algorithm>

namespace engine {

namespace {

// Fills an empty chain (b2ChainShape owns its vertices and must not be copied).
void FillChain(b2ChainShape& chain, const std::vector<b2Vec2>& vertices, bool loop) {
    const int count = static_cast<int>(vertices.size());
    if (loop) {
        chain.CreateLoop(vertices.data(), count);
    } else {
        // Ghost vertices that continue the first and last segments straight on.
        const b2Vec2 before = 2.0f * vertices[0] - vertices[1];
        const b2Vec2 after = 2.0f * vertices[vertices.size() - 1] - vertices[vertices.size() - 2];
        chain.CreateChain(vertices.data(), count, before, after);
    }
}

} // namespace

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    Rebuild();
}

void EdgeCollider2D::setLoop(bool loop) {
    if (m_loop != loop) {
        m_loop = loop;
        Rebuild();
    }
}

void EdgeCollider2D::CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const {
    constexpr float WELD_SQUARED = b2_linearSlop * b2_linearSlop;
    std::vector<b2Vec2> vertices;
    vertices.reserve(m_points.size());
    for (const Vector2 point : m_points) {
        const Vector2 mapped = localToBody.Apply(offset() + point);
        if (!IsFinite(mapped)) {
            Log::Error("EdgeCollider2D on '" + gameObject().name() +
                           "': a point, its offset or scale is not a finite number; it has no shape",
                       *this);
            return;
        }
        const b2Vec2 vertex = ToB2(mapped);
        if (vertices.empty() || b2DistanceSquared(vertices.back(), vertex) > WELD_SQUARED) {
            vertices.push_back(vertex);
        }
    }
    if (m_loop) {
        while (vertices.size() > 1 && b2DistanceSquared(vertices.front(), vertices.back()) <= WELD_SQUARED) {
            vertices.pop_back();
        }
    }
    if (vertices.size() < (m_loop ? 3u : 2u)) {
        return;
    }
    // Box2D 2.4 chains collide on one side only, the right of their direction of travel. A chain and
    // its reverse together are solid on both sides, and each keeps the neighbour information that
    // makes sliding along it smooth.
    b2ChainShape forward;
    FillChain(forward, vertices, m_loop);
    sink.Add(forward);
    std::reverse(vertices.begin(), vertices.end());
    b2ChainShape backward;
    FillChain(backward, vertices, m_loop);
    sink.Add(backward);
}

} // namespace engine
