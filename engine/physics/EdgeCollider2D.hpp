#pragma once
// A collider made of line segments through `points` (local units, shifted by `offset`), or, as a
// loop, a closed outline whose last point joins the first: the form tile layers use for the
// outlines of their solid areas.
//
// Both sides of every segment are solid, and the segments of one collider know their neighbours, so
// a body sliding along them never catches on the joints between segments. Points closer together
// than Box2D's slop (0.005 units) are merged; fewer than two points (three for a loop) give no shape.

#include "engine/physics/Collider2D.hpp"

#include <vector>

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void setPoints(std::vector<Vector2> points);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);

protected:
    void CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const override;

private:
    std::vector<Vector2> m_points = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool m_loop = false;
};

} // namespace engine
