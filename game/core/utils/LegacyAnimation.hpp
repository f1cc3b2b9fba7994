#pragma once
// An animation component that plays named clips by sampling them at a normalised time, the part
// of a clip player that `AnimationExtensions::Play` drives on real time. The concrete player
// (whatever animates the object's transforms or sprites) implements it.

#include "engine/core/Component.hpp"

#include <optional>
#include <string_view>

class LegacyAnimation : public engine::Component {
public:
    struct Clip {
        // Seconds at a speed of one.
        float length = 0.0f;
        bool loop = false;
    };

    // The named clip, or none when this animation has no clip of that name.
    virtual std::optional<Clip> FindClip(std::string_view clipName) const = 0;
    // Starts the named clip at its own pace on game time.
    virtual void Play(std::string_view clipName) = 0;
    // Moves the named clip to a point of its length: 0 its start, 1 its end.
    virtual void SetNormalizedTime(std::string_view clipName, float normalizedTime) = 0;
    // Applies the playing clips at their current times to the object now.
    virtual void Sample() = 0;
};
