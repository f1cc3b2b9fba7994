#pragma once
// A field-of-view test: whether something on a layer mask is seen inside a cone.

#include "engine/core/Vector2.hpp"

class Ray2DUtils {
public:
    // Takes the first collider within `distance` world units of `origin` on `layerMask`; true when
    // its object lies less than `angle` / 2 degrees off `direction` and a ray from `origin`
    // towards it, at most `distance` long, hits something on the mask.
    static bool ConeRaycast(engine::Vector2 origin, engine::Vector2 direction, float angle, float distance,
                            int layerMask);
};
