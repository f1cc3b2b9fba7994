/*
 * Connects an animation state to the skeleton of its renderer: a rebuild hands the state fresh
 * data, and each update advances it, poses the skeleton and then derives the bones' transforms.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/core/Time.hpp"

#include <nlohmann/json.hpp>

namespace engine {

void SkeletonAnimation::OnSkeletonBuilt() {
    m_state.SetData(std::make_shared<AnimationStateData>(skeleton()->sharedData()));
}

void SkeletonAnimation::Update() {
    Skeleton* posed = skeleton();
    if (posed == nullptr) {
        return;
    }
    m_state.Update(Time::deltaTime());
    m_state.Apply(*posed);
    posed->UpdateWorldTransform();
}

void SkeletonAnimation::Describe(nlohmann::json& out) const {
    SkeletonRenderer::Describe(out);
    nlohmann::json tracks = nlohmann::json::array();
    for (int track = 0; track < m_state.trackCount(); ++track) {
        const TrackEntry* entry = m_state.GetCurrent(track);
        // An idle track is written as null, which keeps each array position equal to its track
        // number.
        tracks.push_back(entry != nullptr ? nlohmann::json(entry->animation().name()) : nlohmann::json());
    }
    out["tracks"] = std::move(tracks);
}

} // namespace engine
