#pragma once
// Where tweens are made. Every function starts a tween in the running engine's tween system and
// returns it for its settings, which are given in the same statement:
//
//   m_animation = Tweens::Scale(root, 1.0f, 0.15f).setEase(Ease::OutSine).setRealTime(true);
//   Sequence& fly = Tweens::NewSequence();
//   fly.Append(Tweens::Move(camera, point, 1.0f).setEase(Ease::InOutSine)).AppendInterval(2.0f)
//      .AppendCallback([this] { Unlock(); });
//   fly.SetTarget(*this);
//
// The returned reference is only for those settings; keep a `TweenHandle` to reach the tween later.
// Tweens of a transform are linked to it (see `Tween::SetTarget`). Positions are world units (world
// space or the parent's space for the local forms), rotations degrees counter-clockwise about z.

#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/ValueTween.hpp"

#include <functional>

namespace engine {

class Object;
class Transform;

class Tweens {
public:
    static Tween& Move(Transform& transform, Vector3 to, float duration);
    static Tween& MoveLocal(Transform& transform, Vector3 to, float duration);
    static Tween& MoveLocalX(Transform& transform, float to, float duration);
    static Tween& MoveLocalY(Transform& transform, float to, float duration);
    // The local scale.
    static Tween& Scale(Transform& transform, Vector3 to, float duration);
    static Tween& Scale(Transform& transform, float to, float duration);
    static Tween& Rotate(Transform& transform, float degrees, float duration);
    static Tween& RotateLocal(Transform& transform, float degrees, float duration);

    // Any value through a getter (read once, when the tween starts) and a setter. Link the tween to the
    // object the two reach (`SetTarget`) unless that object outlives the tween.
    template <class T>
    static Tween& To(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
        return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration));
    }
    static Tween& To(std::function<float()> getter, std::function<void(float)> setter, float to,
                     float duration) {
        return To<float>(std::move(getter), std::move(setter), to, duration);
    }

    static Sequence& NewSequence();

    // See `TweenSystem::Kill` and `KillAll`.
    static int Kill(const Object& target, bool complete = false);
    static void KillAll(bool complete = false);

private:
    template <class T> static T& Start(std::shared_ptr<T> tween) {
        T& result = *tween;
        Register(std::move(tween));
        return result;
    }
    static void Register(std::shared_ptr<Tween> tween);
};

} // namespace engine
