#include "engine/render/Polyline.hpp"

#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// A mitre is at most this many half-widths long; sharper corners are cut.
constexpr float MITER_LIMIT = 3.0f;
constexpr float SAME_POINT = 1e-6f;

Vector2 Normal(Vector2 direction) {
    return {-direction.y, direction.x};
}

// World-space points without repeats; a loop ends with its first point again.
std::vector<Vector2> Path(std::span<const Vector2> points, bool loop, const Affine2D& toWorld) {
    std::vector<Vector2> path;
    for (const Vector2 point : points) {
        const Vector2 world = toWorld.Apply(point);
        if (path.empty() || (world - path.back()).sqrMagnitude() > SAME_POINT) {
            path.push_back(world);
        }
    }
    if (loop && path.size() > 2) {
        if ((path.back() - path.front()).sqrMagnitude() <= SAME_POINT) {
            path.pop_back();
        }
        path.push_back(path.front());
    }
    return path;
}

// The offset from a point to the line's left edge, for a line `halfWidth` wide on each side.
Vector2 EdgeOffset(Vector2 incoming, Vector2 outgoing, float halfWidth) {
    const Vector2 n0 = Normal(incoming);
    const Vector2 n1 = Normal(outgoing);
    const Vector2 miter = (n0 + n1).normalized();
    const float cosine = Vector2::Dot(miter, n0);
    if (cosine <= 0.0f) {
        return n0 * halfWidth; // the line turns straight back: no mitre exists
    }
    return miter * (halfWidth / std::max(cosine, 1.0f / MITER_LIMIT));
}

} // namespace

void AppendPolyline(DrawList& drawList, SortKey key, std::span<const Vector2> points, const LineStyle& style,
                    const Affine2D& toWorld) {
    const std::vector<Vector2> path = Path(points, style.loop, toWorld);
    if (path.size() < 2) {
        return;
    }
    const bool closed = style.loop && path.size() > 3;
    std::vector<float> distance(path.size(), 0.0f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        distance[i] = distance[i - 1] + Vector2::Distance(path[i - 1], path[i]);
    }
    const float length = distance.back();

    const std::size_t last = path.size() - 1;
    const DrawList::Triangles room =
        drawList.Allocate(key, nullptr, BlendMode::Alpha, path.size() * 2, last * 6);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool atStart = i == 0;
        const bool atEnd = i == last;
        // A closed loop's first and last points are the same corner, turning from the last segment
        // into the first.
        const Vector2 before = atStart ? (closed ? path[last - 1] : path[0]) : path[i - 1];
        const Vector2 after = atEnd ? (closed ? path[1] : path[last]) : path[i + 1];
        const Vector2 here = path[i];
        const Vector2 incoming = (atStart && !closed ? after - here : here - before).normalized();
        const Vector2 outgoing = (atEnd && !closed ? here - before : after - here).normalized();

        const float t = distance[i] / length;
        const float halfWidth = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * t);
        const Color32 color = Color32::From(Color::Lerp(style.startColor, style.endColor, t));
        const Vector2 offset = EdgeOffset(incoming, outgoing, halfWidth);
        const Vector2 left = here + offset;
        const Vector2 right = here - offset;
        room.vertices[i * 2] = {left.x, left.y, color, t, 0.0f};
        room.vertices[i * 2 + 1] = {right.x, right.y, color, t, 1.0f};
    }
    for (std::size_t segment = 0; segment < last; ++segment) {
        const auto base = static_cast<std::uint32_t>(segment * 2);
        const std::uint32_t indices[6] = {base, base + 1, base + 3, base, base + 3, base + 2};
        std::ranges::copy(indices, room.indices.begin() + static_cast<std::ptrdiff_t>(segment * 6));
    }
}

} // namespace engine
