/*
 * Resolves pairs of animation names to addresses once, so that a lookup at switch time compares no
 * strings. The addresses stay valid because the skeleton data is held for as long as the table.
 */
#include "engine/skeleton/AnimationStateData.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> skeletonData)
    : m_skeletonData(std::move(skeletonData)), m_defaultMix(m_skeletonData->defaultMix()) {
    for (const MixSetting& mix : m_skeletonData->mixes()) {
        const Animation* from = m_skeletonData->FindAnimation(mix.from);
        const Animation* to = m_skeletonData->FindAnimation(mix.to);
        if (from != nullptr && to != nullptr) {
            // Pairs are directed, so a fade from A to B says nothing about B to A. A repeated pair
            // takes the last duration.
            m_mixes.insert_or_assign({from, to}, mix.duration);
        }
    }
}

void AnimationStateData::SetMix(std::string_view from, std::string_view to, float seconds) {
    const Animation* fromAnimation = m_skeletonData->FindAnimation(from);
    const Animation* toAnimation = m_skeletonData->FindAnimation(to);
    if (fromAnimation == nullptr || toAnimation == nullptr) {
        Log::Error("Skeleton '" + m_skeletonData->name() + "' has no animation '" +
                   std::string(fromAnimation == nullptr ? from : to) + "' to set a mix for");
        return;
    }
    m_mixes.insert_or_assign({fromAnimation, toAnimation}, std::max(seconds, 0.0f));
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
    const auto found = m_mixes.find({&from, &to});
    return found != m_mixes.end() ? found->second : m_defaultMix;
}

} // namespace engine
