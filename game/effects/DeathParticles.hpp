#pragma once
// The looks of the two particle systems of the death effect. Both are one short burst in the world
// (the emitter can be moved to the next death at once) that plays only when asked:
//  - NoBlood: a round "poof" of soft cloud puffs, white to pale yellow, that burst out, slow down,
//    rise a little and fade; it is the whole effect when blood is off.
//  - Blood: red drops flung up and out that fall under gravity, shrink and fade, on top of the poof.

#include "engine/render/ParticleSettings.hpp"

class DeathParticles {
public:
    // Above the characters (which draw at 10) in the default sorting layer.
    static constexpr int SORTING_ORDER = 20;

    static engine::ParticleSettings NoBlood();
    static engine::ParticleSettings Blood();
};
