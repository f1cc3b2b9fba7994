/*
 * Keeps each node's position, rotation and scale relative to its parent and derives world values
 * on demand by walking up the parent chain, so moving a parent needs no update of its children.
 * World setters convert into the parent's space and end in the local setters, which stamp the
 * change. SetParent relinks the tree, and can also move the object to another scene and switch its
 * activation. The upward walks rely on the chain having no cycle.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

namespace {
std::uint64_t g_lastChangeStamp = 0;
}

void Transform::Touch() {
    // The counter is shared by all transforms, so a later change anywhere gets a higher stamp than
    // every earlier one.
    m_changeStamp = ++g_lastChangeStamp;
}

void Transform::setLocalPosition(Vector3 position) {
    m_localPosition = position;
    Touch();
}

void Transform::setLocalRotation(float degrees) {
    m_localRotation = degrees;
    Touch();
}

void Transform::setLocalScale(Vector3 scale) {
    m_localScale = scale;
    Touch();
}

Affine2D Transform::localToWorld() const {
    const Affine2D local =
        Affine2D::TRS(Vector2(m_localPosition), m_localRotation, {m_localScale.x, m_localScale.y});
    // The parent's matrix stands on the left, so a point goes through the local transform first
    // and then through the ancestors.
    return m_parent != nullptr ? m_parent->localToWorld() * local : local;
}

Vector3 Transform::position() const {
    const Vector2 world =
        m_parent != nullptr ? m_parent->TransformPoint(Vector2(m_localPosition)) : Vector2(m_localPosition);
    // Depth is only added up, untouched by the parent's rotation or scale: a parent at z 2 and a
    // local z of 3 give 5. setPosition subtracts it the same way.
    const float parentZ = m_parent != nullptr ? m_parent->position().z : 0.0f;
    return {world.x, world.y, parentZ + m_localPosition.z};
}

void Transform::setPosition(Vector3 position) {
    if (m_parent == nullptr) {
        setLocalPosition(position);
        return;
    }
    const Vector2 local = m_parent->InverseTransformPoint(Vector2(position));
    setLocalPosition({local.x, local.y, position.z - m_parent->position().z});
}

float Transform::rotation() const {
    return m_parent != nullptr ? m_parent->rotation() + m_localRotation : m_localRotation;
}

void Transform::setRotation(float degrees) {
    setLocalRotation(m_parent != nullptr ? degrees - m_parent->rotation() : degrees);
}

Vector3 Transform::lossyScale() const {
    if (m_parent == nullptr) {
        return m_localScale;
    }
    const Vector3 parentScale = m_parent->lossyScale();
    return {parentScale.x * m_localScale.x, parentScale.y * m_localScale.y, parentScale.z * m_localScale.z};
}

Vector2 Transform::TransformDirection(Vector2 local) const {
    // Built from the rotation alone with unit scale, so the position and scale of the hierarchy
    // have no effect on a direction.
    return Affine2D::TRS({}, rotation(), Vector2::one()).ApplyVector(local);
}

Vector2 Transform::InverseTransformDirection(Vector2 world) const {
    return Affine2D::TRS({}, -rotation(), Vector2::one()).ApplyVector(world);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) {
        return;
    }
    // A cycle would make localToWorld, root and the other upward walks run forever.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("A transform cannot become a child of itself or of its own descendant", *this);
        return;
    }
    // These are derived through the current parent, so they must be read before it is detached.
    const bool wasActive = gameObject().activeInHierarchy();
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
        // Only a new parent can change the scene here; detaching to null leaves the object in the
        // scene it is in.
        if (&parent->gameObject().scene() != &gameObject().scene()) {
            Engine::Get().scenes().MoveToScene(gameObject(), parent->gameObject().scene());
        }
    }
    if (worldPositionStays) {
        // The setters convert through m_parent, so they have to run after the new parent is
        // linked.
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; a parent scale of 0 has
        // no inverse, so the world value is kept as the local one.
        const auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    // Without worldPositionStays no setter has run, yet the world pose may differ under the new
    // parent.
    Touch();
    const bool nowActive = gameObject().activeInHierarchy();
    // An object that is itself switched off stays inactive under either parent, so there is
    // nothing to propagate.
    if (wasActive != nowActive && gameObject().activeSelf()) {
        gameObject().PropagateActivation(nowActive);
    }
}

void Transform::SetAsFirstSibling() {
    if (m_parent == nullptr) {
        return;
    }
    std::vector<Transform*>& siblings = m_parent->m_children;
    // Sibling order matters to Find, which takes the first child whose name matches.
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
}

void Transform::DetachFromParent() {
    if (m_parent != nullptr) {
        std::erase(m_parent->m_children, this);
        m_parent = nullptr;
    }
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->gameObject().name() == head) {
            // For "a/b" the child "a" is asked for "b". The first child named "a" decides the
            // result; a later sibling of the same name is not tried.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->m_parent != nullptr) {
        node = node->m_parent;
    }
    return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this node, so a transform counts as a child of itself.
    for (const Transform* node = this; node != nullptr; node = node->m_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

std::string Transform::path() const {
    return m_parent != nullptr ? m_parent->path() + "/" + gameObject().name() : gameObject().name();
}

std::uint64_t Transform::changeStamp() const {
    // Taking the highest stamp up the chain lets a child notice an ancestor's change: its own 3
    // under a parent's 7 reads as 7.
    return m_parent != nullptr ? std::max(m_changeStamp, m_parent->changeStamp()) : m_changeStamp;
}

} // namespace engine
