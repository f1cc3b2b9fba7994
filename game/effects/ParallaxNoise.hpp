#pragma once
// A gentle drift of a background tile layer around where it started, driven by two-dimensional Perlin
// noise over game time and scaled by the layer's own parallax factor, so a far layer (small factor)
// drifts less than a near one and a layer fixed on the screen (factor 0) never moves. Layers with
// different `m_startOffset` values drift independently.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {
class TileLayer;
}

class ParallaxNoise : public engine::Component {
public:
    // Settings. Drift amplitude factor, world units across the whole swing.
    float m_noiseFactor = 1.0f;
    // Noise coordinates per second of game time.
    float m_noiseSpeed = 0.5f;
    // The second noise coordinate.
    float m_startOffset = 0.0f;

    engine::Vector3 startPos() const { return m_startPos; }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::TileLayer> m_tilemap;
    engine::Vector3 m_startPos;
    engine::Vector2 m_parallaxFactor;
};
