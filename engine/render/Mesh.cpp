/*
 * Holds a mesh's vertex data and writes it as tinted triangles into a draw list. Triangles are
 * checked against the vertices when set and again when drawn, because the vertices can be replaced
 * in between. Vertices therefore have to be set before the triangles that name them.
 */
#include "engine/render/Mesh.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <string>

namespace engine {

void Mesh::setVertices(std::vector<Vector3> vertices) {
    m_vertices = std::move(vertices);
    m_bounds = {};
    for (const Vector3& vertex : m_vertices) {
        m_bounds.Encapsulate(vertex);
    }
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles) const {
    const auto count = static_cast<int>(m_vertices.size());
    // An empty list passes, as it has no index to test.
    return triangles.size() % 3 == 0 &&
           std::ranges::all_of(triangles, [count](int index) { return index >= 0 && index < count; });
}

void Mesh::setTriangles(std::vector<int> triangles) {
    if (!TrianglesFit(triangles)) {
        Log::Error("Mesh triangles rejected: " + std::to_string(triangles.size()) +
                   " indices must come in threes and name one of the " + std::to_string(m_vertices.size()) +
                   " vertices");
        // The old triangles go too, so a rejected call does not leave the previous shape showing.
        m_triangles.clear();
        return;
    }
    m_triangles = std::move(triangles);
}

void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    m_bounds = {};
}

void Mesh::AppendTo(DrawList& drawList, SortKey key, const Texture* texture, const Affine2D& transform,
                    Color tint) const {
    if (m_triangles.empty() || !TrianglesFit(m_triangles)) {
        return;
    }
    // One missing entry makes the whole mesh fall back to zero coordinates or the plain tint.
    const bool hasUv = m_uv.size() == m_vertices.size();
    const bool hasColors = m_colors.size() == m_vertices.size();
    const DrawList::Triangles room =
        drawList.Allocate(key, texture, BlendMode::Alpha, m_vertices.size(), m_triangles.size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const Vector2 position = transform.Apply(m_vertices[i]);
        const Vector2 uv = hasUv ? m_uv[i] : Vector2::zero();
        const Color color = hasColors ? m_colors[i] * tint : tint;
        // Mesh v runs up the image and the draw list's runs down, so 0.25 becomes 0.75.
        room.vertices[i] = {position.x, position.y, Color32::From(color), uv.x, 1.0f - uv.y};
    }
    std::ranges::transform(m_triangles, room.indices.begin(),
                           [](int index) { return static_cast<std::uint32_t>(index); });
}

} // namespace engine
