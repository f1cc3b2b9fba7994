/*
 * Caches a pointer to a bone inside the renderer's skeleton and copies its position, and
 * optionally its direction, to the object each late update. The pointer is dropped whenever the
 * renderer, its skeleton or the bone name changes, and the next late update looks it up again.
 */
#include "engine/skeleton/BoneFollower.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Transform.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

void BoneFollower::setSkeletonRenderer(SkeletonRenderer* renderer) {
    // Ends the subscription to the previous renderer, whose rebuilds no longer concern this bone.
    m_rebuilt.Reset();
    m_renderer = renderer;
    m_bone = nullptr;
    m_searched = false;
    if (renderer != nullptr) {
        m_rebuilt = renderer->OnRebuild.Add([this](SkeletonRenderer&) {
            m_bone = nullptr;
            m_searched = false;
        });
    }
}

void BoneFollower::setBoneName(std::string name) {
    m_boneName = std::move(name);
    m_bone = nullptr;
    m_searched = false;
}

void BoneFollower::FindBone() {
    // Set before the checks, so a missing skeleton or empty name also counts as searched and is
    // not retried until a rebuild or a setter clears the flag.
    m_searched = true;
    const Skeleton* skeleton = m_renderer->skeleton();
    if (skeleton == nullptr || m_boneName.empty()) {
        return;
    }
    m_bone = skeleton->FindBone(m_boneName);
    if (m_bone == nullptr) {
        Log::Error("Bone not found: " + m_boneName, *this);
    }
}

void BoneFollower::LateUpdate() {
    const SkeletonRenderer* renderer = m_renderer.get();
    if (renderer == nullptr) {
        // The bone belonged to the renderer's skeleton, so the pointer must not outlive it.
        m_bone = nullptr;
        return;
    }
    if (m_bone == nullptr && !m_searched) {
        FindBone();
    }
    if (m_bone == nullptr) {
        return;
    }
    const Vector2 position = renderer->SkeletonToWorld(m_bone->worldPosition());
    transform().setPosition({position.x, position.y, transform().position().z});
    if (m_followBoneRotation) {
        // The bone's axis carried into the world, so mirrored and rotated skeletons turn it too.
        const Vector2 axis =
            renderer->transform().localToWorld().ApplyVector(m_bone->world().ApplyVector({1.0f, 0.0f}));
        transform().setRotation(std::atan2(axis.y, axis.x) * Mathf::Rad2Deg);
    }
}

void BoneFollower::Describe(nlohmann::json& out) const {
    out["bone"] = m_boneName;
    out["valid"] = valid();
    out["followBoneRotation"] = m_followBoneRotation;
}

} // namespace engine
