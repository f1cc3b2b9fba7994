/*
 * Drives a clip by hand on unscaled time. Play wraps the animation in a weak handle and passes it
 * to a coroutine, which adds up real seconds, samples the clip at the matching point and waits for
 * the end of the frame, until a clip that does not loop is finished.
 */
#include "game/core/utils/AnimationExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Time.hpp"

namespace {

// The routine itself. It holds the animation weakly and ends early if the animation is destroyed.
engine::Routine PlayClip(engine::Ref<LegacyAnimation> animation, std::string clipName, bool useTimeScale,
                         std::function<void()> onComplete) {
    if (animation == nullptr) {
        co_return;
    }
    // Looked up once and kept as a copy, so the length and loop flag stay fixed for the whole
    // playback.
    const std::optional<LegacyAnimation::Clip> clip = animation->FindClip(clipName);
    if (!clip) {
        engine::Log::Error("AnimationExtensions: the animation of '" + animation->gameObject().name() +
                               "' has no clip '" + clipName + "'",
                           animation->gameObject());
        co_return;
    }
    animation->Play(clipName);
    if (useTimeScale) {
        co_return;
    }
    double progress = 0.0;
    // Starting from the current time makes the first pass add nothing, so the clip is sampled at
    // its start.
    double timeAtLastFrame = engine::Time::unscaledTimeAsDouble();
    while (true) {
        const double now = engine::Time::unscaledTimeAsDouble();
        progress += now - timeAtLastFrame;
        timeAtLastFrame = now;
        // A clip of no length is at its end at once.
        const double normalized = clip->length > 0.0f ? progress / clip->length : 1.0;
        // 0.2 s into a 0.5 s clip gives 0.4. Progress is not clamped, so the last sample may lie
        // past 1.
        animation->SetNormalizedTime(clipName, static_cast<float>(normalized));
        animation->Sample();
        // Tested after sampling, so the end pose is applied before the loop ends or starts over.
        if (progress >= clip->length) {
            if (!clip->loop) {
                break;
            }
            progress = 0.0;
        }
        co_await engine::EndOfFrame{};
        // The animation may have been destroyed during the wait; the routine then ends without
        // calling onComplete.
        if (animation == nullptr) {
            co_return;
        }
    }
    // The animation is not touched after this wait, so it needs no further check.
    co_await engine::NextFrame{};
    if (onComplete) {
        onComplete();
    }
}

} // namespace

engine::Routine AnimationExtensions::Play(LegacyAnimation& animation, std::string clipName, bool useTimeScale,
                                          std::function<void()> onComplete) {
    return PlayClip(engine::Ref<LegacyAnimation>(animation), std::move(clipName), useTimeScale,
                    std::move(onComplete));
}
