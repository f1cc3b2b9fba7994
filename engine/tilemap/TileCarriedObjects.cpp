/*
 * Makes and tracks the game objects that tiles carry. Create adds to the list without emptying it,
 * so the layer calls DestroyAll first on each rebuild. The list holds Ref handles because other
 * code may destroy an object in the meantime, and both DestroyAll and objects() pass over those
 * that are gone or going.
 */
#include "engine/tilemap/TileCarriedObjects.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tilemap/TileLayer.hpp"

namespace engine {

void TileCarriedObjects::Create(const TileLayer& layer,
                                std::span<const TileChunkCache::CarriedObject> carried) {
    Transform& parent = layer.transform();
    // Cells have only x and y, so the objects take their depth and rotation from the layer.
    const float depth = parent.position().z;
    int missing = 0;
    const TileChunkCache::CarriedObject* firstMissing = nullptr;
    for (const TileChunkCache::CarriedObject& object : carried) {
        if (!Resources::HasTemplate(object.templateName)) {
            // The old count is tested before it goes up, so only the first missing object is
            // remembered while the rest are just counted for the single report below.
            firstMissing = missing++ == 0 ? &object : firstMissing;
            continue;
        }
        const Vector2 position = layer.CellCenterWorld(object.cell.x, object.cell.y);
        if (GameObject* made = Resources::Instantiate(object.templateName, {position.x, position.y, depth},
                                                      parent.rotation(), &parent)) {
            m_objects.emplace_back(made);
        }
    }
    if (firstMissing != nullptr) {
        Log::Error("Tile layer '" + layer.gameObject().name() + "': " + std::to_string(missing) +
                       " tiles carry object templates nobody registered, the first '" +
                       firstMissing->templateName + "' at (" + std::to_string(firstMissing->cell.x) + ", " +
                       std::to_string(firstMissing->cell.y) + "); they carry nothing",
                   layer);
    }
}

void TileCarriedObjects::DestroyAll() {
    for (const Ref<GameObject>& object : m_objects) {
        // Skips objects already being destroyed, so Destroy is not called on them twice.
        if (object && !object->isDestroying()) {
            Destroy(*object);
        }
    }
    m_objects.clear();
}

std::vector<GameObject*> TileCarriedObjects::objects() const {
    std::vector<GameObject*> live;
    for (const Ref<GameObject>& object : m_objects) {
        if (object && !object->isDestroying()) {
            live.push_back(object.get());
        }
    }
    return live;
}

} // namespace engine
