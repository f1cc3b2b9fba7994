#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>

namespace engine {

class Bone;
class SkeletonRenderer;

// Keeps its object on a named bone of a skeleton renderer: every late update (after the skeleton was
// posed) it moves to the bone's world position, keeping its own z, and optionally turns with the bone.
// The bone is looked up once and again after the renderer rebuilds its skeleton; a name the skeleton
// lacks is logged once per lookup and leaves the object where it is.
class BoneFollower : public Component {
public:
    SkeletonRenderer* skeletonRenderer() const { return m_renderer.get(); }
    void setSkeletonRenderer(SkeletonRenderer* renderer);
    const std::string& boneName() const { return m_boneName; }
    void setBoneName(std::string name);
    bool followBoneRotation() const { return m_followBoneRotation; }
    void setFollowBoneRotation(bool follow) { m_followBoneRotation = follow; }

    // Whether the bone was found and the object follows it.
    bool valid() const { return m_bone != nullptr; }

    void LateUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    void FindBone();

    Ref<SkeletonRenderer> m_renderer;
    Subscription m_rebuilt;
    std::string m_boneName;
    bool m_followBoneRotation = false;
    const Bone* m_bone = nullptr;
    // Whether the current name was looked up since the last rebuild, so a missing bone is reported once.
    bool m_searched = false;
};

} // namespace engine
