/*
 * Turns the input and the contact flags of `Controller2D` into velocity on the owning device and
 * publishes the outcome to the clients. `FixedUpdate` sets the horizontal speed first, because the
 * seam step reads it, then handles the wall slide, the buffered jump and the corner nudge, and
 * last picks the state. Jump presses come in separately and read the same flags. A request passes
 * a range check on the server, is relayed, and is checked again on the client; only there do the
 * stored state and direction change, so the owner too learns its own state from the relay.
 */
#include "game/player/Player.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/player/Controller2D.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Kelp {
namespace {

// Vertical speeds within this of zero count as resting: grounded above it, falling below it.
constexpr float REST_SPEED = 0.1f;
// A ground jump faster than this sideways is published as the moving jump.
constexpr float MOVING_JUMP_SPEED = 0.5f;

// A value outside its range from the network: reported, and the call carrying it is dropped.
bool Accept(bool known, std::string_view receiver, std::string_view what, std::int64_t value) {
    // Hands `known` back unchanged, so a caller can test and report in one expression.
    if (!known) {
        engine::Log::Error("Kelp::Player::" + std::string(receiver) + ": the " + std::string(what) + " " +
                           std::to_string(value) + " is out of range; the call is dropped");
    }
    return known;
}

// An enum read from the network can hold a number that matches no enumerator, so the raw value is
// looked up before the state is used.
bool IsKnownState(PlayerState state, std::string_view receiver) {
    const auto value = static_cast<std::int64_t>(state);
    return Accept(PlayerStateFromValue(value).has_value(), receiver, "state", value);
}

// 0 is accepted here because the facing direction is 0 until the body first moves sideways; the
// client handler then ignores it without an error being logged.
bool IsKnownDirection(std::int32_t direction, std::string_view receiver) {
    return Accept(direction >= -1 && direction <= 1, receiver, "direction", direction);
}

} // namespace

// Each call is bound to the handler that runs on the receiving side. The arguments given to
// `SendCommand` and `SendRpc` follow that handler's parameters, so a changed signature needs its
// sending method changed too.
const engine::RemoteCall Player::s_cmdChangeState =
    RegisterCommand<Player>("CmdChangeState", &Player::ServerChangeState);
const engine::RemoteCall Player::s_rpcChangeState =
    RegisterRpc<Player>("RpcChangeState", &Player::ClientChangeState);
const engine::RemoteCall Player::s_changeDirection =
    RegisterCommand<Player>("ChangeDirection", &Player::ServerChangeDirection);
const engine::RemoteCall Player::s_cmdRpcChangeDirection =
    RegisterRpc<Player>("CmdRpcChangeDirection", &Player::ClientChangeDirection);

void Player::Awake() {
    m_controller = ComponentExtensions::GetRequiredComponent<Controller2D>(*this);
    m_ridRigidbody2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
}

float Player::VerticalVelocity() const {
    return m_ridRigidbody2D->velocity().y;
}

void Player::SetHorizontalVelocity(float x) {
    m_ridRigidbody2D->setVelocity({x, m_ridRigidbody2D->velocity().y});
}

void Player::SetVerticalVelocity(float y) {
    m_ridRigidbody2D->setVelocity({m_ridRigidbody2D->velocity().x, y});
}

void Player::SetFullVelocity(float x, float y) {
    m_ridRigidbody2D->setVelocity({x, y});
}

// `m_velocityXSmoothing` is the smoothing's own memory between steps, so this is to run once per
// physics step; a second call would advance the smoothing twice.
float Player::CalculateVelocity(float acceleration) {
    const float target = m_directionalInput.x * m_moveVelocity;
    return engine::Mathf::SmoothDamp(m_ridRigidbody2D->velocity().x, target, m_velocityXSmoothing,
                                     acceleration, engine::Time::deltaTime());
}

void Player::FixedUpdate() {
    if (!isOwned() || !m_controller || !m_ridRigidbody2D) {
        return;
    }
    const Controller2D::CollisionInfo& collisions = m_controller->m_collisions;
    const bool onWall = collisions.m_left || collisions.m_right;
    // Ground or wall contact gives the air jump back. This comes before the buffered jump is
    // taken, so a jump made on landing still leaves an air jump for later.
    if (collisions.m_below || onWall) {
        m_secondJump = false;
    }
    // The wall is tested before the ground, so a body standing against a wall also gets the zero
    // smoothing time.
    const float smoothTime = onWall               ? 0.0f
                             : collisions.m_below ? m_accelerationTimeGrounded
                                                  : m_accelerationTimeAirborne;
    SetHorizontalVelocity(CalculateVelocity(smoothTime));
    if (collisions.m_below) {
        StepOverSeam();
    }
    if (m_fullControl) {
        HandleWallSliding();
    }
    if (m_movementAssist) {
        // A jump made here ends the step, because the flags still report ground and the code below
        // would publish Standing or Running over the jump state.
        if (TakeBufferedJump()) {
            ChangeDirection(collisions.m_faceDir);
            return;
        }
        NudgePastCorner();
    }
    // The state is requested again on every grounded step; the client handler drops repeats, so
    // listeners hear only changes.
    if (collisions.m_below && VerticalVelocity() > -REST_SPEED) {
        CmdChangeState(m_directionalInput.x == 0.0f ? PlayerState::Standing : PlayerState::Running);
        // Refilled on every resting step, so the grace time starts to run only once the body has
        // left the ground: 0.2 s is about 10 steps of 0.02 s.
        m_coyoteTimeCounter = m_coyoteTime;
        ChangeDirection(collisions.m_faceDir);
        return;
    }
    // Near the top of a jump, between 0 and -0.1, nothing is sent and the jump state stays. Wall
    // contact is left out so that Falling does not replace the Sliding just requested.
    if (VerticalVelocity() < -REST_SPEED && !onWall) {
        CmdChangeState(PlayerState::Falling);
    }
    m_coyoteTimeCounter -= engine::Time::deltaTime();
    ChangeDirection(collisions.m_faceDir);
}

void Player::HandleWallSliding() {
    const Controller2D::CollisionInfo& collisions = m_controller->m_collisions;
    m_wallSliding = false;
    // Reads 1 when there is no wall at all, so it has a meaning only together with the left and
    // right flags.
    m_wallDirX = collisions.m_left ? -1 : 1;
    if (!(collisions.m_left || collisions.m_right) || collisions.m_below || VerticalVelocity() >= 0.0f) {
        return;
    }
    m_wallSliding = true;
    if (VerticalVelocity() < -m_wallSlideVelocity) {
        SetVerticalVelocity(-m_wallSlideVelocity);
    }
    // The first sliding step finds the timer at 0 and only arms it; later steps hold the body
    // still sideways. With 0.25 s and steps of 0.02 s, input away from the wall drains it in 13
    // steps, and the 14th leaves the horizontal speed alone, so the body can let go. Neutral input
    // or input into the wall refills it.
    if (m_timeToWallUnstick > 0.0f) {
        // Clears the smoothing's memory along with the speed, so that no speed built up against
        // the hold carries over into the release.
        m_velocityXSmoothing = 0.0f;
        SetHorizontalVelocity(0.0f);
        const float inputX = m_directionalInput.x;
        if (inputX != 0.0f && inputX != static_cast<float>(m_wallDirX)) {
            m_timeToWallUnstick -= engine::Time::deltaTime();
        } else {
            m_timeToWallUnstick = m_wallStickTime;
        }
    } else {
        m_timeToWallUnstick = m_wallStickTime;
    }
    CmdChangeState(PlayerState::Sliding);
}

void Player::OnJumpInputDown() {
    m_jumpHeld = true;
    // The order decides which jump a press becomes: the wall jump goes first, then the buffer may
    // keep the press, and only what is left reaches the ground and air jumps.
    if (!m_controller || !m_ridRigidbody2D || TryWallJump() || (m_movementAssist && BufferJump())) {
        return;
    }
    const Controller2D::CollisionInfo& collisions = m_controller->m_collisions;
    if (collisions.m_below || m_coyoteTimeCounter > 0.0f) {
        GroundJump();
    }
    // The flags do not change during this call, so after a jump from solid ground `m_below` is
    // still set and the air jump is not spent as well.
    if (!m_secondJump && !collisions.m_below && !collisions.m_left && !collisions.m_right) {
        AirJump();
    }
}

void Player::GroundJump() {
    SetVerticalVelocity(m_maxJumpVelocity);
    const bool moving = std::abs(m_ridRigidbody2D->velocity().x) > MOVING_JUMP_SPEED;
    // Forced, because a jump may follow another in the same state, and the client handler would
    // otherwise drop it and its effects.
    CmdChangeState(moving ? PlayerState::SecondJumping : PlayerState::Jumping, true);
}

void Player::AirJump() {
    SetVerticalVelocity(m_maxJumpVelocity);
    m_secondJump = true;
    CmdChangeState(m_directionalInput.x == 0.0f ? PlayerState::Jumping : PlayerState::SecondJumping, true);
}

bool Player::BufferJump() {
    const Controller2D::CollisionInfo& collisions = m_controller->m_collisions;
    // With contact or grace time left the press can be used at once, so it is not kept.
    if (collisions.m_below || collisions.m_left || collisions.m_right || m_coyoteTimeCounter > 0.0f) {
        return false;
    }
    const float fallSpeed = -VerticalVelocity();
    const float gravity = std::abs(engine::Physics2D::gravity().y) * m_ridRigidbody2D->gravityScale();
    // Falling at 10 with a gravity of 40 and a buffer of 0.1 s gives 1 + 0.2 = 1.2 units to probe
    // below the feet. A rising body can give a negative sum, which becomes 0.
    const float t = m_jumpBufferTime;
    // How far the body falls in the buffer time, from its speed and gravity alone.
    const float fall = std::max(0.0f, fallSpeed * t + 0.5f * gravity * t * t);
    const bool landsSoon = fallSpeed > 0.0f && !m_controller->IsClear({0.0f, -1.0f}, fall);
    if (!landsSoon && !m_secondJump) {
        return false; // far from the ground: the air jump, as always
    }
    // Also reached far above the ground when the air jump is already spent: the press then waits
    // out its time and lapses, since no air jump was held back.
    m_jumpBuffer = m_jumpBufferTime;
    m_airJumpHeldBack = !m_secondJump;
    return true;
}

bool Player::TakeBufferedJump() {
    if (m_jumpBuffer <= 0.0f) {
        return false;
    }
    if (m_controller->m_collisions.m_below) {
        // Emptied before the jump so that one press makes one jump.
        m_jumpBuffer = 0.0f;
        GroundJump();
        if (!m_jumpHeld) {
            OnJumpInputUp(); // released before the landing: the short jump
        }
        return true;
    }
    m_jumpBuffer -= engine::Time::deltaTime();
    // The air jump may have been spent by another press while this one waited, hence the second
    // look at `m_secondJump`.
    if (m_jumpBuffer <= 0.0f && m_airJumpHeldBack && !m_secondJump) {
        AirJump();
    }
    return false;
}

void Player::StepOverSeam() {
    const float velocityX = m_ridRigidbody2D->velocity().x;
    if (velocityX == 0.0f) {
        return;
    }
    const float rise = m_controller->SeamRiseAhead(velocityX > 0.0f ? 1.0f : -1.0f,
                                                   std::abs(velocityX) * engine::Time::deltaTime());
    if (rise > 0.0f) {
        // Risen by the physics step itself (a teleport would drop the step's contacts): the speed that
        // covers `rise` in one step against the pull of gravity.
        const float step = engine::Time::fixedDeltaTime();
        const float pull = engine::Physics2D::gravity().y * m_ridRigidbody2D->gravityScale() * step;
        // To rise 0.02 in a step of 0.02 s under a gravity of -40, the pull is -0.8 and the speed
        // 1 + 0.8 = 1.8, of which gravity takes 0.8 back. The maximum keeps a body that already
        // rises faster from being slowed.
        SetVerticalVelocity(std::max(VerticalVelocity(), rise / step - pull));
    }
}

void Player::NudgePastCorner() {
    const float rise = VerticalVelocity() * engine::Time::deltaTime();
    // Nothing to do unless the body rises and the ceiling lies within this step's travel, for
    // example 0.3 units at speed 15 and 0.02 s.
    if (rise <= 0.0f || m_controller->IsClear({0.0f, 1.0f}, rise)) {
        return;
    }
    // The smallest sideways step, in 1/32 of a unit, after which the head rises clear.
    constexpr float STEP = 1.0f / 32.0f;
    // With 0.25 this tries 8 distances, 0.03125 to 0.25; the small tolerance keeps rounding from
    // losing the last one. At equal distance left is tried before right.
    for (float shift = STEP; shift <= m_cornerNudge + 1e-4f; shift += STEP) {
        for (const float side : {-1.0f, 1.0f}) {
            // Both probes are needed: the first asks whether the head is free after the shift, the
            // second whether the way sideways is, so the body is not put into a wall.
            if (m_controller->IsClear({0.0f, 1.0f}, rise, {side * shift, 0.0f}) &&
                m_controller->IsClear({side, 0.0f}, shift)) {
                const engine::Vector3 position = transform().position();
                // Only the position changes; the velocity stays, so the rise goes on past the
                // corner.
                transform().setPosition({position.x + side * shift, position.y, position.z});
                return;
            }
        }
    }
}

// Needs wall contact but no downward speed, so it also works while rising along a wall.
// `m_wallDirX` comes from the last `HandleWallSliding`.
bool Player::TryWallJump() {
    Controller2D::CollisionInfo& collisions = m_controller->m_collisions;
    if (!m_fullControl || collisions.m_below || !(collisions.m_left || collisions.m_right)) {
        return false;
    }
    const float inputX = m_directionalInput.x;
    const engine::Vector2 jump = inputX == static_cast<float>(m_wallDirX) ? m_wallJumpClimb
                                 : inputX == 0.0f                         ? m_wallJumpOff
                                                                          : m_wallLeap;
    // The settings point away from the wall, so x is turned by the wall's side: 8 becomes +8 off a
    // left wall and -8 off a right one.
    SetFullVelocity(jump.x * static_cast<float>(-m_wallDirX), jump.y);
    // Written into the sensor's own record, since `FixedUpdate` publishes the direction from there
    // and would otherwise send the old one again.
    collisions.m_faceDir = -collisions.m_faceDir;
    ChangeDirection(collisions.m_faceDir);
    CmdChangeState(PlayerState::WallJumping);
    return true;
}

void Player::OnJumpInputUp() {
    m_jumpHeld = false;
    // A rise of 20.5 is cut to 15, while one of 12, or a fall, stays as it is.
    if (m_ridRigidbody2D && VerticalVelocity() > m_minJumpVelocity) {
        SetVerticalVelocity(m_minJumpVelocity);
    }
}

void Player::CmdChangeState(PlayerState next) {
    CmdChangeState(next, false);
}

void Player::CmdChangeState(PlayerState next, bool forcibly) {
    SendCommand(s_cmdChangeState, next, forcibly);
}

void Player::ChangeDirection(int direction) {
    ChangeDirection(direction, false);
}

void Player::ChangeDirection(int direction, bool forcibly) {
    SendCommand(s_changeDirection, static_cast<std::int32_t>(direction), forcibly);
}

void Player::ServerChangeState(PlayerState next, bool forcibly) {
    if (IsKnownState(next, "CmdChangeState")) {
        RpcChangeState(next, forcibly);
    }
}

void Player::RpcChangeState(PlayerState next, bool forcibly) {
    SendRpc(s_rpcChangeState, next, forcibly);
}

void Player::ServerChangeDirection(std::int32_t direction, bool forcibly) {
    if (IsKnownDirection(direction, "ChangeDirection")) {
        CmdRpcChangeDirection(direction, forcibly);
    }
}

void Player::CmdRpcChangeDirection(std::int32_t direction, bool forcibly) {
    SendRpc(s_cmdRpcChangeDirection, direction, forcibly);
}

void Player::ClientChangeState(PlayerState next, bool forcibly) {
    if (!IsKnownState(next, "RpcChangeState") || (next == m_state && !forcibly)) {
        return;
    }
    const PlayerState last = m_state;
    // Stored before the event is raised, so a listener that asks for `state()` gets the new one.
    // On a forced repeat `last` and `next` are equal.
    m_state = next;
    const engine::Vector3 position = transform().position();
    engine::EventRecorder::Record("player", {{"event", "state"},
                                             {"netId", netId()},
                                             {"localPlayer", isLocalPlayer()},
                                             {"last", ToString(last)},
                                             {"next", ToString(next)},
                                             {"forced", forcibly},
                                             {"position", {position.x, position.y}}});
    OnStateChanged.Invoke(last, next);
}

void Player::ClientChangeDirection(std::int32_t direction, bool forcibly) {
    if (!IsKnownDirection(direction, "CmdRpcChangeDirection") || direction == 0 ||
        (direction == m_direction && !forcibly)) {
        return;
    }
    m_direction = direction;
    engine::EventRecorder::Record("player", {{"event", "direction"},
                                             {"netId", netId()},
                                             {"localPlayer", isLocalPlayer()},
                                             {"direction", direction}});
    OnDirectionChanged.Invoke(direction);
}

// On a peer that does not own the player `FixedUpdate` returns early, so the timers and wall
// values stand still there while state and direction follow the relays.
void Player::Describe(nlohmann::json& out) const {
    out["netId"] = netId();
    out["localPlayer"] = isLocalPlayer();
    out["state"] = ToString(m_state);
    out["direction"] = m_direction;
    out["input"] = {m_directionalInput.x, m_directionalInput.y};
    out["secondJump"] = m_secondJump;
    out["wallSliding"] = m_wallSliding;
    out["wallDirX"] = m_wallDirX;
    out["timeToWallUnstick"] = m_timeToWallUnstick;
    out["coyoteTimeCounter"] = m_coyoteTimeCounter;
    out["fullControl"] = m_fullControl;
    out["movementAssist"] = m_movementAssist;
    out["jumpBuffer"] = m_jumpBuffer;
}

} // namespace Kelp
