#pragma once
// A 2D rigid body: puts its object under the physics simulation.
//
// The body exists while the component is enabled in an active object. Colliders on the object and
// on its children (down to the next rigid body) become the body's shapes. The world moves the body
// and writes its position and rotation back to the transform after every step; a transform moved
// by game code (or along with a moved parent) teleports the body at the next step instead. Settings
// may be changed at any time, also before the body exists. Velocities are world units per second,
// angular ones degrees per second, counter-clockwise positive.

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"

#include <cstdint>
#include <optional>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D {
    Dynamic,   // moved by forces, gravity and contacts
    Kinematic, // moved only by its velocity; pushes dynamic bodies, is never pushed
    Static,    // never moves
};

enum class ForceMode2D {
    Force,   // applied over the next step (mass x world units per second squared)
    Impulse, // an instant change of momentum (mass x world units per second)
};

enum class RigidbodyInterpolation2D {
    None,        // the transform shows the body where the last step left it
    Interpolate, // the transform moves smoothly between the last two steps' poses, one step behind
};

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return m_bodyType; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    // Switches between kinematic and dynamic.
    void setIsKinematic(bool kinematic);
    // A body that is not simulated keeps its settings but neither moves, collides nor is found by
    // queries; it still follows its transform.
    bool simulated() const { return m_simulated; }
    void setSimulated(bool simulated);

    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Mass of the body; its shapes only decide the centre of mass and how the mass spreads.
    float mass() const { return m_mass; }
    void setMass(float mass);
    float gravityScale() const { return m_gravityScale; }
    void setGravityScale(float scale);
    // Linear drag: the velocity decays by the factor 1 / (1 + dt * drag) per step.
    float drag() const { return m_drag; }
    void setDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return m_freezeRotation; }
    void setFreezeRotation(bool freeze);
    RigidbodyInterpolation2D interpolation() const { return m_interpolation; }
    void setInterpolation(RigidbodyInterpolation2D interpolation);

    // The body's own pose (world units, degrees), which may lead the transform when interpolating.
    Vector2 position() const;
    float rotation() const;
    // Teleports: the body and its transform are put there at once, without sweeping through what
    // lies between, and an interpolating body starts again from there.
    void setPosition(Vector2 position);
    void setRotation(float degrees);

    // Ignored when the body does not exist or is not simulated.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` during the next step by giving it the velocity that gets it there,
    // so a kinematic body pushes what is in its way instead of passing through it.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void Describe(nlohmann::json& out) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;

    struct Pose {
        Vector2 position;
        float degrees = 0.0f;
        bool operator==(const Pose&) const = default;
    };

    b2Body* body() const { return m_body; }
    // Before a step: follow the transform when something else moved it, start pending moves.
    void SyncFromTransform(float stepSeconds);
    // After a step: end the moves started for it and write the new pose to the transform, blended
    // from the previous step's pose by `blend` (1: the newest pose) when interpolating.
    void FinishStep(float blend);
    // Between steps: the interpolated pose for the frame's position between the last two steps,
    // unless game code moved the transform since.
    void Interpolate(float blend);
    void ShowPose(float blend);
    // Puts the body at `pose` at once, its transform already moved there.
    void Teleport(const Pose& pose);
    Pose BodyPose() const;
    void ApplyMass();
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);

    b2Body* m_body = nullptr;
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    bool m_simulated = true;
    // Held while there is no body, handed to it when it is made.
    Vector2 m_velocity;
    float m_angularVelocity = 0.0f;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    RigidbodyInterpolation2D m_interpolation = RigidbodyInterpolation2D::None;

    std::optional<Vector2> m_moveTarget;
    std::optional<float> m_rotateTarget;
    // Velocities from before a move's step, restored after it so a move does not leave the body
    // drifting.
    std::optional<Vector2> m_velocityBeforeMove;
    std::optional<float> m_angularVelocityBeforeMove;

    Pose m_previousPose; // where the last step started, for interpolation
    Pose m_writtenPose;  // what the world last wrote to the transform
    // The transform's change stamp after the world last wrote to it or followed it.
    std::uint64_t m_syncedStamp = 0;
    std::vector<Collider2D*> m_colliders; // the colliders whose shapes are on this body
};

} // namespace engine
