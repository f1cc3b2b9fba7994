#pragma once

#include "engine/skeleton/Animation.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class JsonReader;
class SkeletonData;

// Reads one animation of a skeleton file (the format is described with `SkeletonJson`) against the
// bones, slots, skins and events already read. Timelines and keys that name something the data lacks are
// reported and left out; the rest of the animation plays.
class AnimationJson {
public:
    static Animation Read(const std::string& name, const nlohmann::json& value, const SkeletonData& data,
                          const JsonReader& fields);
};

} // namespace engine
