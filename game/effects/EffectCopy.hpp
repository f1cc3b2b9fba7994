#pragma once
// Copies of effect objects, so an effect can outlive the object that owns it: a blast goes on
// after its bomb is gone. A copy is a new object under the level root with the particle systems and
// sound sources of the source object and its children (their settings, sorting, local poses and
// clips); every copied system and every source with a clip starts playing at once, and once the
// copy's own particle system has finished, it removes the whole copy.

#include "engine/core/Vector3.hpp"

namespace engine {
class GameObject;
}

class EffectCopy {
public:
    // Makes and starts the copy at `position` (world units), not rotated.
    static engine::GameObject& Instantiate(const engine::GameObject& source, engine::Vector3 position);
};
