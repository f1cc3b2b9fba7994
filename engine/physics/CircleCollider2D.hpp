#pragma once
// A circle collider of `radius` local units around `offset`; a non-uniform scale takes the larger
// of its two axes.

#include "engine/physics/Collider2D.hpp"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return m_radius; }
    void setRadius(float radius);

protected:
    void CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
