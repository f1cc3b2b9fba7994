#pragma once
// Playing a clip of a legacy animation on real time, so it keeps moving while the game's time scale
// is 0 (a paused game's windows and effects).

#include "game/core/utils/LegacyAnimation.hpp"

#include "engine/core/Routine.hpp"

#include <functional>
#include <string>

class AnimationExtensions {
public:
    // A timed routine to start on a component. With `useTimeScale` it only starts the clip on game
    // time (and never calls `onComplete`). Otherwise it samples the clip at the end of every frame
    // by the real time gone by, starting over when the clip loops; a clip that does not loop ends
    // once its length is reached, and `onComplete` runs one frame after that last sample. An
    // unknown clip is logged as an error and nothing plays.
    static engine::Routine Play(LegacyAnimation& animation, std::string clipName, bool useTimeScale,
                                std::function<void()> onComplete);
};
