#pragma once
// A drop shadow for a tile layer: a darker copy of the layer drawn slightly down and to the right,
// one step behind it in drawing order.
//
// The copy is made once, at the end of the scene's first frame, so a layer that a generator or a map
// loader fills while the scene starts is copied full. It is a child layer named after the source with
// "_shadow" and shows exactly the tiles the source's brushes chose (the brushes are not run again),
// tinted with `m_color`; the objects some tiles carry (enemies, coins) are not made a second time.
// Later changes of the source are not followed.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class TileLayer;
}

class TilemapShadow : public engine::Component {
public:
    // Settings. The shadow's position relative to the layer, local units.
    engine::Vector2 m_offset{0.15f, -0.15f};
    engine::Color m_color{0.0f, 0.0f, 0.0f, 0.2f};

    // Builds the shadow layer from the source layer as it is now.
    void Init();
    // The shadow layer once built, else none.
    engine::TileLayer* shadow() const { return m_shadow.get(); }

    void Awake() override;
    void Start() override;

private:
    engine::Routine InitAtEndOfFirstFrame();

    engine::Ref<engine::TileLayer> m_tilemap;
    engine::Ref<engine::TileLayer> m_shadow;
};
