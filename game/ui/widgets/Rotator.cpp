/*
 * Hands the whole spin to one endless tween, linear so its speed stays even.
 */
#include "game/ui/widgets/Rotator.hpp"

#include "engine/tween/Tweens.hpp"

void Rotator::Start() {
    engine::Tweens::RotateLocal(transform(), TURN, TURN_TIME)
        .setRelative()
        .setEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::INFINITE_LOOPS)
        .setRealTime(true);
}
