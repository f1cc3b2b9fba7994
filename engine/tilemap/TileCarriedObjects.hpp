#pragma once
// The objects a layer's tiles carry: made from their object templates at the centres of their cells as
// children of the layer's object when the layer is rebuilt, and destroyed on the next rebuild or when
// the layer is cleared.

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tilemap/TileChunkCache.hpp"

#include <span>
#include <vector>

namespace engine {

class TileLayer;

class TileCarriedObjects {
public:
    // Templates nobody registered are reported in one error naming the first of them.
    void Create(const TileLayer& layer, std::span<const TileChunkCache::CarriedObject> carried);
    void DestroyAll();

    // Live objects, in the order they were made.
    std::vector<GameObject*> objects() const;
    int count() const { return static_cast<int>(objects().size()); }

private:
    std::vector<Ref<GameObject>> m_objects;
};

} // namespace engine
