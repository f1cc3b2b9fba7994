#pragma once

#include "engine/core/Vector2.hpp"
#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/Curve.hpp"

#include <vector>

namespace engine {

enum class BoneProperty { Rotate, Translate, Scale };

// A key of a bone timeline: at `time` (seconds) the property takes `value` (x only for a rotation, in
// degrees), then moves to the next key along `curve`.
struct BoneKey {
    float time = 0.0f;
    Vector2 value;
    Curve curve = Curve::Linear();
};

// One property of one bone over time. Values are relative to the bone's setup pose, so an animation
// survives changes to the setup: a rotation and a translation add to the setup's, a scale multiplies it.
// Before the first key the first key's value holds, after the last the last one's.
class BoneTimeline {
public:
    // `keys` must not be empty; they are put in time order.
    BoneTimeline(int boneIndex, BoneProperty property, std::vector<BoneKey> keys);

    int boneIndex() const { return m_boneIndex; }
    float lastKeyTime() const { return m_keys.back().time; }

    Vector2 Sample(float time) const;
    // Sets the bone's property to the timeline's value at `time`.
    void Apply(Bone& bone, float time) const;

private:
    int m_boneIndex;
    BoneProperty m_property;
    std::vector<BoneKey> m_keys;
};

} // namespace engine
