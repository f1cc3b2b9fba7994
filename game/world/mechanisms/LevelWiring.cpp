/*
 * Links the objects of a built map by distance. It first gathers them from all layers into one
 * list, then walks that list, giving rings their goal callbacks and lifts their end points. The
 * list's order matters twice: it settles equal distances and decides which lift chooses its end
 * first. Run it once per built map, since goal callbacks add up, and before the lifts start, since
 * they read their end point only then.
 */
#include "game/world/mechanisms/LevelWiring.hpp"

#include "game/world/collectibles/Scoreboard.hpp"
#include "game/world/mechanisms/Door.hpp"
#include "game/world/mechanisms/LiftEngine.hpp"
#include "game/world/mechanisms/Ring.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The pointers are borrowed from the layers and serve only while the wiring runs; what has to last
// is kept in a Ref.
std::vector<engine::GameObject*> MapObjects(const engine::TileLayerGroup& map) {
    std::vector<engine::GameObject*> objects;
    for (const engine::TileLayer* layer : map.layers()) {
        for (engine::GameObject* object : layer->carriedObjects().objects()) {
            objects.push_back(object);
        }
    }
    return objects;
}

// The object nearest to `from` among those that pass `accept`, or none.
template <class Accept>
engine::GameObject* Nearest(const std::vector<engine::GameObject*>& objects, const engine::GameObject& from,
                            Accept accept) {
    const engine::Vector3 origin = from.transform().position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::GameObject* object : objects) {
        if (object == &from || !accept(*object)) {
            continue;
        }
        const engine::Vector3 at = object->transform().position();
        // Squared distances are enough for comparing: offsets of (3, 4) and (0, 6) give 25 and 36,
        // so the first wins. Depth is left out.
        const float distance = (at.x - origin.x) * (at.x - origin.x) + (at.y - origin.y) * (at.y - origin.y);
        // Strictly less, so of two equally near objects the one listed earlier is kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = object;
        }
    }
    return best;
}

void ConnectRing(Ring& ring, const std::vector<engine::GameObject*>& objects) {
    if (engine::GameObject* board = Nearest(objects, ring.gameObject(), [](const engine::GameObject& object) {
            return object.GetComponent<Scoreboard>() != nullptr;
        })) {
        // The callback outlives this function, so it holds a Ref and skips a scoreboard that has
        // since been destroyed.
        ring.OnGoal([scoreboard = engine::Ref<Scoreboard>(*board->GetComponent<Scoreboard>())] {
            if (scoreboard) {
                scoreboard->Increase();
            }
        });
    }
    if (engine::GameObject* locked = Nearest(objects, ring.gameObject(), [](const engine::GameObject& object) {
            const Door* door = object.GetComponent<Door>();
            // The starting setting is tested, not the current lock, so the choice does not depend
            // on whether the door has been unlocked meanwhile.
            return door != nullptr && door->m_lockedAtStart;
        })) {
        ring.OnGoal([door = engine::Ref<Door>(*locked->GetComponent<Door>())] {
            if (door && engine::NetworkServer::active()) {
                door->SetLock(false);
            }
        });
    }
}

} // namespace

void LevelWiring::Connect(const engine::TileLayerGroup& map) {
    const std::vector<engine::GameObject*> objects = MapObjects(map);
    // Each end marker serves one lift, so two lifts near each other never share an end.
    std::vector<const engine::GameObject*> takenEnds;
    for (engine::GameObject* object : objects) {
        if (auto* ring = object->GetComponent<Ring>()) {
            ConnectRing(*ring, objects);
        }
        if (auto* lift = object->GetComponent<LiftEngine>()) {
            // Lifts choose in list order. If two are nearest to the same marker, the earlier one
            // takes it and the later one gets the nearest still free; with none left, its end
            // point stays as it was.
            if (engine::GameObject* end = Nearest(objects, *object, [&takenEnds](const engine::GameObject& other) {
                    return other.templateName() == LiftEngine::END_TEMPLATE_NAME &&
                           std::find(takenEnds.begin(), takenEnds.end(), &other) == takenEnds.end();
                })) {
                lift->m_endPoint = end->transform();
                takenEnds.push_back(end);
            }
        }
    }
}
