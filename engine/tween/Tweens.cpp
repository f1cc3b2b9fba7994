/*
 * Builds the ready-made transform tweens by pairing a getter and a setter for one value of the
 * transform and handing both to TransformTween. That helper makes a value tween, registers it with
 * the tween system and links it to the transform. No value is read or written during these calls:
 * the tween waits for the system's next pass and takes its start value when it begins to play.
 * Killing and registering are forwarded to TweenSystem::Get().
 */
#include "engine/tween/Tweens.hpp"

#include "engine/core/Transform.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace engine {

namespace {

// A tween of one of the transform's values, linked to the transform. The getter and setter also hold
// a weak handle, so even a caller that drops the link cannot reach a destroyed transform.
template <class T, class Get, class Set>
Tween& TransformTween(Transform& transform, T to, float duration, Get get, Set set) {
    const Ref<Transform> ref(transform);
    // T is spelled out because a lambda does not let the compiler deduce the type inside
    // std::function. The T{} read from a destroyed transform goes nowhere, since the setter makes
    // the same test and skips the write.
    Tween& tween = Tweens::To<T>([ref, get]() { return ref ? get(*ref) : T{}; },
                                 [ref, set](T value) {
                                     if (ref) {
                                         set(*ref, value);
                                     }
                                 },
                                 to, duration);
    // This link is what Kill looks for when it is given the transform.
    return tween.SetTarget(transform);
}

} // namespace

Tween& Tweens::Move(Transform& transform, Vector3 to, float duration) {
    return TransformTween(
        transform, to, duration, [](const Transform& t) { return t.position(); },
        [](Transform& t, Vector3 value) { t.setPosition(value); });
}

Tween& Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
    return TransformTween(
        transform, to, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 value) { t.setLocalPosition(value); });
}

Tween& Tweens::MoveLocalX(Transform& transform, float to, float duration) {
    return TransformTween(
        transform, to, duration, [](const Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            // The position is read again on each write, so y and z may change while x is tweened.
            // With MoveLocalY running at the same time and y now at 2, writing x = 5 gives {5, 2,
            // z}.
            const Vector3 position = t.localPosition();
            t.setLocalPosition({x, position.y, position.z});
        });
}

Tween& Tweens::MoveLocalY(Transform& transform, float to, float duration) {
    return TransformTween(
        transform, to, duration, [](const Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) {
            const Vector3 position = t.localPosition();
            t.setLocalPosition({position.x, y, position.z});
        });
}

Tween& Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return TransformTween(
        transform, to, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 value) { t.setLocalScale(value); });
}

// All three axes get the same factor, z included: 2 becomes {2, 2, 2}.
Tween& Tweens::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

// Angles are blended as plain numbers, with no search for the shorter way round: from a rotation()
// of 350 to 10, half progress gives 180.
Tween& Tweens::Rotate(Transform& transform, float degrees, float duration) {
    return TransformTween(
        transform, degrees, duration, [](const Transform& t) { return t.rotation(); },
        [](Transform& t, float value) { t.setRotation(value); });
}

Tween& Tweens::RotateLocal(Transform& transform, float degrees, float duration) {
    return TransformTween(
        transform, degrees, duration, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, float value) { t.setLocalRotation(value); });
}

// Returned as a Sequence so that the caller can append to it; it is not played before the next
// pass, which leaves time to fill it.
Sequence& Tweens::NewSequence() {
    return Start(std::make_shared<Sequence>());
}

int Tweens::Kill(const Object& target, bool complete) {
    return TweenSystem::Get().Kill(target, complete);
}

void Tweens::KillAll(bool complete) {
    TweenSystem::Get().KillAll(complete);
}

void Tweens::Register(std::shared_ptr<Tween> tween) {
    TweenSystem::Get().Add(std::move(tween));
}

} // namespace engine
