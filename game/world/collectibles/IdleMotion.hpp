#pragma once
// The idle squash coins and chests share: the picture's local scale starts at `rest`, and then goes to
// `squashed` and back, 0.25 s each way with a sine ease-in-out, for as long as the picture lives.

#include "engine/core/Vector2.hpp"

namespace engine {
class Transform;
}

class IdleMotion {
public:
    static void Start(engine::Transform& picture, engine::Vector2 rest, engine::Vector2 squashed);
};
