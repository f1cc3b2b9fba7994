/*
 * Walks the objects the layer carries in each late update and adds a picture to those of the
 * chosen template that lack one. A child with the picture's name is the only record, so freshly
 * made objects are served on the next pass.
 */
#include "game/editor/MarkerPictures.hpp"

#include "game/core/utils/CreateSpriteObject.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tilemap/TileLayer.hpp"

#include <algorithm>

namespace {

// A cell wide and high, world units, standing on the cell's floor; over the map's tiles.
constexpr engine::Vector2 PICTURE_SIZE{1.0f, 1.0f};
constexpr float CELL_FLOOR = -0.5f;
constexpr int SORTING_ORDER = 20;

} // namespace

void MarkerPictures::LateUpdate() {
    const engine::TileLayer* layer = m_layer.get();
    if (layer == nullptr) {
        return;
    }
    for (engine::GameObject* object : layer->carriedObjects().objects()) {
        if (object->templateName() != m_templateName) {
            continue;
        }
        const auto& children = object->transform().children();
        const bool shown = std::ranges::any_of(
            children, [](const engine::Transform* child) { return child->gameObject().name() == PICTURE_NAME; });
        if (!shown) {
            // Taken as the centre of the cell: an object at y 3.0 gets its picture at y 2.5, the
            // cell's floor, and the one-unit picture fills the cell up to 3.5.
            const engine::Vector3 at = object->transform().position();
            engine::GameObject& picture =
                CreateSpriteObject(PICTURE_NAME, m_sprite, {at.x, at.y + CELL_FLOOR}, PICTURE_SIZE,
                                   engine::Color::white(), SORTING_ORDER, {0.5f, 0.0f});
            picture.transform().SetParent(&object->transform(), true);
        }
    }
}
