/*
 * Samples sorted keys and writes the result over one property of a bone's local pose. Each value
 * is worked out from the setup pose, not from the current one, so applying twice does not
 * accumulate.
 */
#include "engine/skeleton/BoneTimeline.hpp"

#include "engine/core/Assert.hpp"

#include <algorithm>

namespace engine {

BoneTimeline::BoneTimeline(int boneIndex, BoneProperty property, std::vector<BoneKey> keys)
    : m_boneIndex(boneIndex), m_property(property), m_keys(std::move(keys)) {
    ZET_ASSERT(!m_keys.empty(), "BoneTimeline needs at least one key");
    // The search in `Sample` needs this order. Two keys at the same time make a jump, the
    // later-listed one taking over.
    std::ranges::stable_sort(m_keys, {}, &BoneKey::time);
}

Vector2 BoneTimeline::Sample(float time) const {
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &BoneKey::time);
    if (next == m_keys.begin()) {
        return m_keys.front().value;
    }
    if (next == m_keys.end()) {
        return m_keys.back().value;
    }
    const BoneKey& key = *(next - 1);
    const float span = next->time - key.time;
    // The curve of the earlier key shapes the segment. With linear keys of 10 at 1 s and 30 at 3
    // s, time 1.5 gives a fraction of 0.25 and a value of 15.
    const float fraction = key.curve.Ease(span > 0.0f ? (time - key.time) / span : 1.0f);
    return Vector2::Lerp(key.value, next->value, fraction);
}

void BoneTimeline::Apply(Bone& bone, float time) const {
    const Vector2 value = Sample(time);
    const BonePose& setup = bone.data().setup;
    BonePose& pose = bone.local();
    switch (m_property) {
    case BoneProperty::Rotate:
        pose.rotation = setup.rotation + value.x;
        break;
    case BoneProperty::Translate:
        pose.x = setup.x + value.x;
        pose.y = setup.y + value.y;
        break;
    case BoneProperty::Scale:
        // A key of 1 leaves the setup scale unchanged, as a key of 0 does for the additive
        // properties.
        pose.scaleX = setup.scaleX * value.x;
        pose.scaleY = setup.scaleY * value.y;
        break;
    }
}

} // namespace engine
