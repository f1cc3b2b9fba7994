#pragma once
// The particle effects of the player's template: small bursts of cloud puffs that stay where they
// were made (world space) while the player moves on, each over in a fraction of a second.
//
// They use a fixed seed, so feedback that every peer plays at its own moment never draws from the
// one global random stream that generated levels rely on.

#include "engine/render/ParticleSettings.hpp"

class PlayerPuffs {
public:
    // Dust kicked up sideways from the feet on landing.
    static engine::ParticleSettings Dust();
    // A ring of air pushed down from the feet by a jump.
    static engine::ParticleSettings AirPuff();
    // A puff off the wall the player kicks away from.
    static engine::ParticleSettings WallPuff();
};
