/*
 * Writes the rest scale before making the tween, so the endless yoyo has it as the end it returns
 * to; a full cycle takes 0.5 s.
 */
#include "game/world/collectibles/IdleMotion.hpp"

#include "engine/core/Transform.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

constexpr float HALF_PERIOD = 0.25f;

} // namespace

void IdleMotion::Start(engine::Transform& picture, engine::Vector2 rest, engine::Vector2 squashed) {
    picture.setLocalScale({rest.x, rest.y, 1.0f});
    engine::Tweens::Scale(picture, {squashed.x, squashed.y, 1.0f}, HALF_PERIOD)
        .setEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::INFINITE_LOOPS, engine::LoopType::Yoyo);
}
