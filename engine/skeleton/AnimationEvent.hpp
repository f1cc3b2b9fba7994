#pragma once

#include <string>

namespace engine {

// An event declared by skeleton data ("Step"), with the payload its keys carry when they give none.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// A named event key of an animation, as it fires when playback passes its time: the declared event and
// this key's payload. `time` is in seconds from the animation's start.
struct AnimationEvent {
    const EventData* data = nullptr;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    const std::string& name() const { return data->name; }
};

} // namespace engine
