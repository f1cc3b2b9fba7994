#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Bounds2D.hpp"

#include <vector>

namespace engine {

class DrawList;
class Texture;
struct SortKey;

// A triangle mesh built by code, in its object's local space: positions (z is ignored when drawing),
// optionally a texture coordinate and a colour per vertex, and triangles as triples of vertex indices.
// Triangles are checked when they are set; a mesh whose triangles do not fit its vertices (the vertices
// shrank later) draws nothing rather than reading past them.
class Mesh {
public:
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void setVertices(std::vector<Vector3> vertices);
    // Texture coordinates with v up the image (0 at its bottom edge, 1 at its top); ignored unless there
    // is one per vertex.
    const std::vector<Vector2>& uv() const { return m_uv; }
    void setUv(std::vector<Vector2> uv) { m_uv = std::move(uv); }
    // Ignored (white) unless there is one per vertex.
    const std::vector<Color>& colors() const { return m_colors; }
    void setColors(std::vector<Color> colors) { m_colors = std::move(colors); }
    const std::vector<int>& triangles() const { return m_triangles; }
    // Rejected with a logged error (the triangles stay empty) when the count is no multiple of three or an
    // index names no vertex.
    void setTriangles(std::vector<int> triangles);
    void Clear();

    // The local box around the vertices, kept up to date as they are set.
    const Bounds2D& bounds() const { return m_bounds; }

    // Appends the triangles tinted by `tint`, taken into the draw list's space by `transform`.
    void AppendTo(DrawList& drawList, SortKey key, const Texture* texture, const Affine2D& transform,
                  Color tint) const;

private:
    bool TrianglesFit(const std::vector<int>& triangles) const;

    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    Bounds2D m_bounds;
};

} // namespace engine
