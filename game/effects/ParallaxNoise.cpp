/*
 * Moves the object around the position recorded in Awake, by two noise samples taken on each
 * update; the layer's parallax factor is also read just once, in Awake.
 */
#include "game/effects/ParallaxNoise.hpp"

#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/PerlinNoise.hpp"
#include "engine/tilemap/TileLayer.hpp"

void ParallaxNoise::Awake() {
    m_tilemap = ComponentExtensions::GetRequiredComponent<engine::TileLayer>(*this);
    if (m_tilemap) {
        m_parallaxFactor = m_tilemap->parallaxFactor();
    }
    m_startPos = transform().position();
}

void ParallaxNoise::Update() {
    const float t = engine::Time::time();
    const float nx = engine::PerlinNoise::Noise(t * m_noiseSpeed, m_startOffset);
    const float ny = engine::PerlinNoise::Noise(m_startOffset, t * m_noiseSpeed);
    // Noise is centred on 0.5: a sample of 0.75 with both factors at 1 gives +0.25 units. Adding
    // to m_startPos, not to the current position, keeps the offsets from piling up.
    transform().setPosition({m_startPos.x + (nx - 0.5f) * m_noiseFactor * m_parallaxFactor.x,
                             m_startPos.y + (ny - 0.5f) * m_noiseFactor * m_parallaxFactor.y, m_startPos.z});
}
