#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/skeleton/BoneData.hpp"

namespace engine {

// A bone of a posed skeleton: its local pose, which animations change, and its transform into skeleton
// space, which `Skeleton::UpdateWorldTransform` derives from the parents. Skeleton space is the space
// of the skeleton's game object (world units at scale 1), mirrored when the skeleton is flipped.
class Bone {
public:
    explicit Bone(const BoneData& data) : m_data(&data), m_local(data.setup) {}

    const BoneData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }

    BonePose& local() { return m_local; }
    const BonePose& local() const { return m_local; }
    void SetToSetupPose() { m_local = m_data->setup; }

    // Bone space to skeleton space, as of the last world update.
    const Affine2D& world() const { return m_world; }
    Vector2 worldPosition() const { return {m_world.tx, m_world.ty}; }
    // The direction of the bone's x axis in skeleton space, in degrees.
    float worldRotation() const { return m_world.RotationDegrees(); }
    Vector2 LocalToWorld(Vector2 local) const { return m_world.Apply(local); }

    void UpdateWorldTransform(const Affine2D& parentWorld);

private:
    const BoneData* m_data;
    BonePose m_local;
    Affine2D m_world;
};

} // namespace engine
