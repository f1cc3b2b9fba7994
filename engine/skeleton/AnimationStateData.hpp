#pragma once

#include "engine/skeleton/SkeletonData.hpp"

#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

// The crossfade times an animation state uses when one animation replaces another on a track: one per
// pair of animations where set, the default mix for every other pair. Starts from the skeleton file's
// "mix" settings.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> skeletonData);

    const SkeletonData& skeletonData() const { return *m_skeletonData; }
    // Seconds.
    float defaultMix() const { return m_defaultMix; }
    void setDefaultMix(float seconds) { m_defaultMix = seconds; }
    // A name the skeleton lacks is a logged error and sets nothing.
    void SetMix(std::string_view from, std::string_view to, float seconds);
    float GetMix(const Animation& from, const Animation& to) const;

private:
    std::shared_ptr<const SkeletonData> m_skeletonData;
    float m_defaultMix;
    std::map<std::pair<const Animation*, const Animation*>, float> m_mixes;
};

} // namespace engine
