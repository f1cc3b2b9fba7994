/*
 * Matches a list of edge colliders to a list of outlines by position: collider i carries loop i.
 * Each build drops dead references, gives up the surplus, then adds colliders or rewrites points
 * where they differ, so an unchanged outline costs no physics work.
 */
#include "engine/tilemap/TileLayerColliders.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/EdgeCollider2D.hpp"

#include <algorithm>

namespace engine {

void TileLayerColliders::Apply(GameObject& object, const std::vector<TileOutline::Loop>& loops) {
    // Must come first: the loop below dereferences each kept entry, so one whose collider is gone
    // would crash it.
    std::erase_if(m_colliders, [](const Ref<EdgeCollider2D>& collider) { return !collider; });
    Keep(std::min(m_colliders.size(), loops.size()));
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (i == m_colliders.size()) {
            auto& collider = object.AddComponent<EdgeCollider2D>();
            collider.setLoop(true);
            m_colliders.emplace_back(collider);
        }
        // Box2D makes a changed collider's shapes anew; an outline that stayed as it was keeps its own.
        if (m_colliders[i]->points() != loops[i]) {
            m_colliders[i]->setPoints(loops[i]);
        }
    }
}

// With 5 colliders and a count of 3, entries 3 and 4 are disabled, destroyed and dropped.
void TileLayerColliders::Keep(std::size_t count) {
    for (std::size_t i = count; i < m_colliders.size(); ++i) {
        if (EdgeCollider2D* collider = m_colliders[i].get();
            collider != nullptr && !collider->isDestroying()) {
            collider->setEnabled(false);
            Destroy(*collider);
        }
    }
    // The minimum stops a larger count from growing the list with empty references.
    m_colliders.resize(std::min(count, m_colliders.size()));
}

std::vector<EdgeCollider2D*> TileLayerColliders::colliders() const {
    std::vector<EdgeCollider2D*> live;
    for (const Ref<EdgeCollider2D>& collider : m_colliders) {
        if (collider) {
            live.push_back(collider.get());
        }
    }
    return live;
}

} // namespace engine
