#pragma once
// The looks of a blast: a rolling ball of smoke that bursts out, slows, rises and fades, and a spray
// of hot sparks flung out fast that skip off the ground and die within half a second. Both are one
// burst in the world that plays only when asked, with a fixed seed, so a blast shown on every peer
// at its own moment never draws from the global random stream.

#include "engine/render/ParticleSettings.hpp"

class BlastParticles {
public:
    // Over the characters and items, with the death effect.
    static constexpr int SORTING_ORDER = 20;

    static engine::ParticleSettings Smoke();
    static engine::ParticleSettings Sparks();
};
