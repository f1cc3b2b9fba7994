#pragma once
// The blast shown where a bomb, a mine, a trap or a missile goes off: smoke with sparks in it and the
// explosion sound, kept as a still model under the object that its effects copy under the level root
// when it fires, so the blast outlives what made it.

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

class BlastEffect {
public:
    // Adds the model under `root`, a little above its origin so no spark starts inside the floor it
    // lies on, and returns the smoke, the system to copy.
    static engine::ParticleSystem& Add(engine::GameObject& root);
};
