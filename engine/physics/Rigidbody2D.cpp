/*
 * Keeps a component's settings and its Box2D body in step. OnEnable builds the body from the
 * stored settings, and OnDisable reads the velocities back before destroying it; in between,
 * setters update both the member and the body. SyncFromTransform must run before a world step, to
 * follow outside transform changes and start pending moves, and FinishStep after it, to end those
 * moves and publish the pose. The stamp in m_syncedStamp is how the body tells its own transform
 * writes from those of others. Angles are degrees here and radians in Box2D, so they are converted
 * at each crossing.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Floor used by setMass: Box2D replaces a mass of zero or less with 1, so such a value must not
// get through.
constexpr float MINIMUM_MASS = 0.0001f;

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

const char* TypeName(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return "Kinematic";
    case RigidbodyType2D::Static:
        return "Static";
    case RigidbodyType2D::Dynamic:
        break;
    }
    return "Dynamic";
}

// Game code hands values over from files and the network; a non-finite one would corrupt the world.
bool AcceptFinite(bool finite, const Rigidbody2D& body, const char* what) {
    if (!finite) {
        Log::Error(std::string("Rigidbody2D on '") + body.gameObject().name() + "': ignored " + what +
                       " that is not a finite number",
                   body);
    }
    return finite;
}

} // namespace

// The new type is stored even without a body; OnEnable then creates the body with it.
void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (m_bodyType == type) {
        return;
    }
    m_bodyType = type;
    if (m_body != nullptr) {
        m_body->SetType(ToB2(type));
        // SetType makes Box2D recompute the mass from the shapes, so the set mass has to be put
        // back.
        ApplyMass();
    }
}

// Either argument replaces the current type, so a static body becomes dynamic on false.
void Rigidbody2D::setIsKinematic(bool kinematic) {
    setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::setSimulated(bool simulated) {
    m_simulated = simulated;
    if (m_body == nullptr || m_body->IsEnabled() == simulated) {
        return;
    }
    if (!simulated) {
        // Has to come before SetEnabled(false), which destroys the body's contacts and with them
        // the link to its neighbours.
        PhysicsWorld::WakeContacts(*m_body);
    }
    m_body->SetEnabled(simulated);
}

// Steps change the body's velocity without touching m_velocity, so the member is only a fallback
// for when there is no body.
Vector2 Rigidbody2D::velocity() const {
    return m_body != nullptr ? ToVector2(m_body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
    if (!AcceptFinite(IsFinite(velocity), *this, "a velocity")) {
        return;
    }
    m_velocity = velocity;
    if (m_body != nullptr) {
        m_body->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::angularVelocity() const {
    return m_body != nullptr ? m_body->GetAngularVelocity() * Mathf::Rad2Deg : m_angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!AcceptFinite(std::isfinite(degreesPerSecond), *this, "an angular velocity")) {
        return;
    }
    m_angularVelocity = degreesPerSecond;
    if (m_body != nullptr) {
        m_body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    }
}

void Rigidbody2D::setMass(float mass) {
    if (AcceptFinite(std::isfinite(mass), *this, "a mass")) {
        // Zero and negative masses end up as the minimum: setMass(-5) stores 0.0001.
        m_mass = std::max(MINIMUM_MASS, mass);
        ApplyMass();
    }
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!AcceptFinite(std::isfinite(scale), *this, "a gravity scale")) {
        return;
    }
    m_gravityScale = scale;
    if (m_body != nullptr) {
        m_body->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, which would otherwise go on resting under the
        // new scale.
        m_body->SetAwake(true);
    }
}

void Rigidbody2D::setDrag(float drag) {
    // The argument order matters: with 0 first, a NaN fails the comparison in std::max and becomes
    // 0, just as a negative drag does.
    m_drag = std::max(0.0f, drag);
    if (m_body != nullptr) {
        m_body->SetLinearDamping(m_drag);
    }
}

void Rigidbody2D::setAngularDrag(float drag) {
    m_angularDrag = std::max(0.0f, drag);
    if (m_body != nullptr) {
        m_body->SetAngularDamping(m_angularDrag);
    }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (m_body != nullptr) {
        m_body->SetFixedRotation(freeze);
        // Changing the fixed rotation flag also resets Box2D's mass data, so the set mass is
        // applied again.
        ApplyMass();
    }
}

void Rigidbody2D::setInterpolation(RigidbodyInterpolation2D interpolation) {
    m_interpolation = interpolation;
}

Vector2 Rigidbody2D::position() const {
    return m_body != nullptr ? ToVector2(m_body->GetPosition()) : Vector2(transform().position());
}

float Rigidbody2D::rotation() const {
    return m_body != nullptr ? m_body->GetAngle() * Mathf::Rad2Deg : transform().rotation();
}

void Rigidbody2D::setPosition(Vector2 position) {
    if (!AcceptFinite(IsFinite(position), *this, "a position")) {
        return;
    }
    // Only x and y belong to the physics; z is carried over. The transform is written before
    // Teleport so that the stamp taken there already covers this write.
    transform().setPosition({position.x, position.y, transform().position().z});
    Teleport({position, rotation()});
}

void Rigidbody2D::setRotation(float degrees) {
    if (!AcceptFinite(std::isfinite(degrees), *this, "a rotation")) {
        return;
    }
    transform().setRotation(degrees);
    Teleport({position(), degrees});
}

void Rigidbody2D::Teleport(const Pose& pose) {
    if (m_body == nullptr) {
        return;
    }
    m_body->SetTransform(ToB2(pose.position), pose.degrees * Mathf::Deg2Rad);
    m_body->SetAwake(true);
    PhysicsWorld::WakeContacts(*m_body);
    // Read back from the body because degrees to radians and back can change the last bits, and
    // ShowPose compares poses exactly. Equal start and end poses also stop interpolation from
    // sweeping: a jump from x 0 to 10 shows 10 at blend 0.5, not 5.
    m_previousPose = m_writtenPose = BodyPose();
    // Without this, SyncFromTransform would take the caller's transform write for an outside move
    // and teleport again.
    m_syncedStamp = transform().changeStamp();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // A missing or unsimulated body is skipped silently; the error is logged only when the force
    // would have been used.
    if (m_body == nullptr || !m_simulated || !AcceptFinite(IsFinite(force), *this, "a force")) {
        return;
    }
    // An impulse changes the velocity at once, while a force acts through the next step. On mass
    // 2, an impulse of 6 adds 3 units per second; a force of 6 over a 0.02 s step adds 0.06.
    if (mode == ForceMode2D::Impulse) {
        m_body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        m_body->ApplyForceToCenter(ToB2(force), true);
    }
}

// Only stores the target, so the last call before a step wins. SyncFromTransform consumes it.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (AcceptFinite(IsFinite(position), *this, "a move target")) {
        m_moveTarget = position;
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (AcceptFinite(std::isfinite(degrees), *this, "a rotation target")) {
        m_rotateTarget = degrees;
    }
}

void Rigidbody2D::Describe(nlohmann::json& out) const {
    const Vector2 v = velocity();
    out["bodyType"] = TypeName(m_bodyType);
    out["simulated"] = m_simulated;
    out["velocity"] = {v.x, v.y};
    out["angularVelocity"] = angularVelocity();
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::RequireFor(*this);
    if (world == nullptr) {
        return;
    }
    const Pose pose{transform().position(), transform().rotation()};
    b2BodyDef def;
    def.type = ToB2(m_bodyType);
    // With a non-finite pose the definition keeps Box2D's defaults, and the body starts at the
    // origin with angle 0.
    if (AcceptFinite(IsFinite(pose.position) && std::isfinite(pose.degrees), *this, "a transform pose")) {
        def.position = ToB2(pose.position);
        def.angle = pose.degrees * Mathf::Deg2Rad;
    }
    // These are the velocities set while there was no body or saved by OnDisable, so a body that
    // is enabled again resumes its motion.
    def.linearVelocity = ToB2(m_velocity);
    def.angularVelocity = m_angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = m_drag;
    def.angularDamping = m_angularDrag;
    def.gravityScale = m_gravityScale;
    def.fixedRotation = m_freezeRotation;
    def.enabled = m_simulated;
    def.userData.pointer = UserPointer(*this);
    m_body = world->box2d().CreateBody(&def);
    m_previousPose = m_writtenPose = BodyPose();
    m_syncedStamp = transform().changeStamp();
    world->Register(*this);
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) {
        collider->FollowOwner();
    }
    // Covers a body without colliders, for which no AttachCollider call has applied the mass.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    if (m_body == nullptr) {
        return;
    }
    PhysicsWorld& world = *PhysicsWorld::Current();
    world.Unregister(*this);
    // Both velocities must be read while m_body is still set; afterwards the getters would just
    // return the old members.
    m_velocity = velocity();
    m_angularVelocity = angularVelocity();
    // From here the component counts as having no body: a DetachCollider call during the loop
    // finds an empty list, and its ApplyMass returns at once. The loop runs over its own copy,
    // which such a call cannot change.
    b2Body* body = std::exchange(m_body, nullptr);
    const std::vector<Collider2D*> carried = std::exchange(m_colliders, {});
    for (Collider2D* collider : carried) {
        collider->Teardown();
    }
    PhysicsWorld::WakeContacts(*body);
    world.box2d().DestroyBody(body);
    // A target left over from before would otherwise pull the body at its first step after being
    // enabled again.
    m_moveTarget.reset();
    m_rotateTarget.reset();
    // Colliders that stay in the simulation move on to the next body up, or become static.
    for (Collider2D* collider : carried) {
        if (collider->isActiveAndEnabled() && collider->inSimulation()) {
            collider->Build();
        }
    }
}

Rigidbody2D::Pose Rigidbody2D::BodyPose() const {
    return {ToVector2(m_body->GetPosition()), m_body->GetAngle() * Mathf::Rad2Deg};
}

void Rigidbody2D::SyncFromTransform(float stepSeconds) {
    const std::uint64_t stamp = transform().changeStamp();
    if (stamp != m_syncedStamp) {
        // Recorded before the pose is checked, so a non-finite transform is reported once per
        // change and not at every step.
        m_syncedStamp = stamp;
        const Pose pose{transform().position(), transform().rotation()};
        if (AcceptFinite(IsFinite(pose.position) && std::isfinite(pose.degrees), *this, "a transform pose")) {
            m_body->SetTransform(ToB2(pose.position), pose.degrees * Mathf::Deg2Rad);
            m_body->SetAwake(true);
            PhysicsWorld::WakeContacts(*m_body);
            m_writtenPose = BodyPose();
        }
    }
    // Taken after any teleport above, so interpolation and the move velocities below start from
    // the new place.
    m_previousPose = BodyPose();
    if (m_bodyType == RigidbodyType2D::Static || !m_simulated) {
        m_moveTarget.reset();
        m_rotateTarget.reset();
        return;
    }
    // The target is cleared as it is read, so a move lasts one step. From x 2 to 2.5 in a 0.02 s
    // step the body gets 25 units per second. The step length must not be zero.
    if (const auto target = std::exchange(m_moveTarget, std::nullopt)) {
        m_velocityBeforeMove = velocity();
        m_body->SetLinearVelocity(ToB2((*target - m_previousPose.position) / stepSeconds));
    }
    // Angles are not wrapped: from 350, a target of 370 turns 20 degrees forward, while a target
    // of 10 turns 340 back.
    if (const auto target = std::exchange(m_rotateTarget, std::nullopt)) {
        m_angularVelocityBeforeMove = angularVelocity();
        m_body->SetAngularVelocity((*target - m_previousPose.degrees) * Mathf::Deg2Rad / stepSeconds);
    }
}

void Rigidbody2D::FinishStep(float blend) {
    // Puts back the velocity from before the move, dropping whatever the step made of the move's
    // own. A body falling at 3 units per second still falls at 3 afterwards.
    if (const auto before = std::exchange(m_velocityBeforeMove, std::nullopt)) {
        m_body->SetLinearVelocity(ToB2(*before));
    }
    if (const auto before = std::exchange(m_angularVelocityBeforeMove, std::nullopt)) {
        m_body->SetAngularVelocity(*before * Mathf::Deg2Rad);
    }
    ShowPose(blend);
}

void Rigidbody2D::Interpolate(float blend) {
    if (m_interpolation == RigidbodyInterpolation2D::Interpolate &&
        transform().changeStamp() == m_syncedStamp) {
        ShowPose(blend);
    }
}

void Rigidbody2D::ShowPose(float blend) {
    if (m_bodyType == RigidbodyType2D::Static || !m_simulated) {
        return;
    }
    const Pose current = BodyPose();
    // Box2D angles run on past a full turn, so a plain blend is enough: 350 to 370 at 0.5 gives
    // 360.
    const Pose shown = m_interpolation == RigidbodyInterpolation2D::Interpolate
                           ? Pose{Vector2::Lerp(m_previousPose.position, current.position, blend),
                                  Mathf::LerpUnclamped(m_previousPose.degrees, current.degrees, blend)}
                           : current;
    // A body that did not move leaves its transform alone, so that a parent that moved it along
    // makes it follow at the next step.
    if (shown == m_writtenPose) {
        return;
    }
    transform().setPosition({shown.position.x, shown.position.y, transform().position().z});
    // A body that only slid leaves the transform's rotation untouched.
    if (shown.degrees != m_writtenPose.degrees) {
        transform().setRotation(shown.degrees);
    }
    m_writtenPose = shown;
    // Must follow both writes above, or the next sync would see them as an outside move.
    m_syncedStamp = transform().changeStamp();
    for (Collider2D* collider : m_colliders) {
        collider->RecordStamp();
    }
}

void Rigidbody2D::ApplyMass() {
    if (m_body == nullptr || m_bodyType != RigidbodyType2D::Dynamic) {
        return;
    }
    // Box2D's own mass data from the unit-density shapes gives the centre and the spread; the body
    // then takes its set mass with the inertia scaled to match.
    m_body->ResetMassData();
    b2MassData data;
    // Box2D gives the inertia about the body's origin, not about the centre of mass.
    m_body->GetMassData(&data);
    const b2Vec2 center = data.mass > 0.0f ? data.center : b2Vec2_zero;
    // The parallel axis theorem moves the inertia to the centre, where it can be scaled by mass,
    // and later back. With shape mass 4, centre (1, 0), inertia 6 and set mass 2: 6 - 4 * 1 = 2,
    // scaled by 2 / 4 to 1, then 1 + 2 * 1 = 3.
    const float centralInertia =
        data.mass > 0.0f ? (data.I - data.mass * b2Dot(data.center, data.center)) * (m_mass / data.mass)
                         : 0.0f;
    data.mass = m_mass;
    data.center = center;
    // Without area (edges or triggers only) the body does not turn, as with a frozen rotation.
    data.I = centralInertia > 0.0f ? centralInertia + m_mass * b2Dot(center, center) : 0.0f;
    m_body->SetMassData(&data);
}

// The mass is worked out from the shapes on the body at this moment, so the collider's must be
// there already.
void Rigidbody2D::AttachCollider(Collider2D& collider) {
    m_colliders.push_back(&collider);
    ApplyMass();
}

void Rigidbody2D::DetachCollider(Collider2D& collider) {
    std::erase(m_colliders, &collider);
    ApplyMass();
}

} // namespace engine
