#pragma once
// A rectangle collider: `size` in the collider's local units around `offset`, with corners rounded
// by `edgeRadius` (which adds to the size on every side).

#include "engine/physics/Collider2D.hpp"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void setSize(Vector2 size);
    float edgeRadius() const { return m_edgeRadius; }
    void setEdgeRadius(float radius);

protected:
    void CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const override;

private:
    Vector2 m_size = Vector2::one();
    float m_edgeRadius = 0.0f;
};

} // namespace engine
