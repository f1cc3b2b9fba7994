#pragma once
// The colliders of a solid tile layer: one looped edge collider per outline of its solid cells, on the
// layer's own object, so they sit on its physics layer and follow its transform. A new build reuses the
// colliders of the last one and switches off and destroys those left over, so no stale outline takes
// part in a physics step.

#include "engine/core/Ref.hpp"
#include "engine/tilemap/TileOutline.hpp"

#include <vector>

namespace engine {

class EdgeCollider2D;
class GameObject;

class TileLayerColliders {
public:
    void Apply(GameObject& object, const std::vector<TileOutline::Loop>& loops);
    void RemoveAll() { Keep(0); }

    int count() const { return static_cast<int>(m_colliders.size()); }
    // The live colliders, one per outline.
    std::vector<EdgeCollider2D*> colliders() const;

private:
    void Keep(std::size_t count);

    std::vector<Ref<EdgeCollider2D>> m_colliders;
};

} // namespace engine
