/*
 * Keeps an indexed list of line points and hands them, with one style, to AppendPolyline when
 * drawn. Indexed reads and writes pass through one bounds check that logs a failure. Drawing and
 * bounds share one choice of point-to-world transform, so the box and the drawn line stay in the
 * same space.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// A mitred corner reaches at most this many widths from its point (half the width times the mitre limit).
constexpr float CORNER_REACH = 1.5f;
} // namespace

void LineRenderer::setPositionCount(int count) {
    m_positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

bool LineRenderer::IsIndexValid(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    Log::Error(std::string("LineRenderer.") + operation + ": index " + std::to_string(index) +
                   " is out of bounds (positionCount is " + std::to_string(positionCount()) + ")",
               *this);
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (IsIndexValid(index, "SetPosition")) {
        m_positions[static_cast<std::size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    return IsIndexValid(index, "GetPosition") ? m_positions[static_cast<std::size_t>(index)]
                                              : Vector3::zero();
}

Affine2D LineRenderer::pointsToWorld() const {
    // World-space points need no change, so the identity takes the place of the object's
    // transform.
    return m_useWorldSpace ? Affine2D{} : transform().localToWorld();
}

Bounds2D LineRenderer::worldBounds() const {
    Bounds2D bounds;
    // Fewer than two points make no segment, so the default box is returned without a margin.
    if (m_positions.size() < 2) {
        return bounds;
    }
    const Affine2D toWorld = pointsToWorld();
    for (const Vector3& position : m_positions) {
        bounds.Encapsulate(toWorld.Apply(position));
    }
    // The wider end sets the margin for the whole line: widths 0.2 and 0.4 give a reach of 0.6 on
    // every side.
    const float reach = CORNER_REACH * std::max(m_style.startWidth, m_style.endWidth);
    return {bounds.min - Vector2{reach, reach}, bounds.max + Vector2{reach, reach}};
}

void LineRenderer::Draw(DrawList& drawList, const Bounds2D& /*visibleWorld*/) const {
    std::vector<Vector2> points(m_positions.begin(), m_positions.end());
    AppendPolyline(drawList, sortKey(), points, m_style, pointsToWorld());
}

} // namespace engine
