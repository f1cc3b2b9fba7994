#pragma once
// Position, z-rotation and scale of a game object, relative to its parent.
//
// Local values are stored; world values are derived by walking up the parents. Rotation is in
// degrees counter-clockwise about z. Positions are in world units; z only orders drawing.

#include "engine/core/Affine2D.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Vector3.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 position);
    float localRotation() const { return m_localRotation; }
    void setLocalRotation(float degrees);
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 scale);

    Vector3 position() const;
    void setPosition(Vector3 position);
    float rotation() const;
    void setRotation(float degrees);
    // World scale as the product of the scales up the hierarchy (rotation ignored).
    Vector3 lossyScale() const;
    void Translate(Vector3 delta) { setPosition(position() + delta); }

    Transform* parent() const { return m_parent; }
    // Re-parents this transform (nullptr: make it a root). With `worldPositionStays` the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const { return m_children.at(static_cast<std::size_t>(index)); }
    // Moves this transform before its siblings, so it is drawn beneath them in UI order.
    void SetAsFirstSibling();
    // A descendant by name, or a "/"-separated path of names; nullptr when missing.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    // "Root/Child/Grandchild": the names from the root down to this object.
    std::string path() const;

    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocal().Apply(world); }
    Vector2 TransformDirection(Vector2 local) const;
    Vector2 InverseTransformDirection(Vector2 world) const;

    // Grows whenever this transform or one of its ancestors changes; systems that mirror
    // transforms (physics bodies, renderers) compare it to notice moves made by game code.
    std::uint64_t changeStamp() const;

private:
    friend class GameObject;
    friend class ComponentRegistry;
    void Touch();
    void DetachFromParent();

    Vector3 m_localPosition;
    float m_localRotation = 0.0f;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::uint64_t m_changeStamp = 0;
};

} // namespace engine
