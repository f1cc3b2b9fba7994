#pragma once
// The movement state machine of a player body.
//
// On the device that owns the player it turns the input into the body's velocity every physics
// step: the horizontal speed is smoothed towards the input, the body slides down walls and sticks
// to them for a moment, and jumps come from the ground (also for a short grace time after leaving
// it), from a wall, or once from the air. It only writes the body's velocity; gravity, mass and
// collisions belong to the physics engine. The resulting movement state and facing direction go
// through the server to every client, where `OnStateChanged` and `OnDirectionChanged` drive the
// animation, particles and sounds. On the other peers the body is moved by the transform
// synchroniser and this component only receives the state and direction.

#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "game/player/PlayerState.hpp"

#include <cstdint>

namespace engine {
class Rigidbody2D;
}

class Controller2D;

namespace Kelp {

class Player final : public engine::NetworkBehaviour {
public:
    // Settings. Speeds in world units per second, times in seconds.
    float m_maxJumpVelocity = 20.5f;
    // The upward speed is cut to this when the jump button is released early.
    float m_minJumpVelocity = 15.0f;
    float m_moveVelocity = 6.0f;
    float m_accelerationTimeAirborne = 0.2f;
    float m_accelerationTimeGrounded = 0.1f;
    // Wall-jump velocities, x pointing away from the wall: with the input into the wall, without
    // horizontal input, and for any other input.
    engine::Vector2 m_wallJumpClimb;
    engine::Vector2 m_wallJumpOff;
    engine::Vector2 m_wallLeap;
    // Fastest fall while sliding down a wall.
    float m_wallSlideVelocity = 3.0f;
    // How long input away from a wall is resisted before the body lets go.
    float m_wallStickTime = 0.25f;
    // Enables wall sliding and wall jumps.
    bool m_fullControl = true;
    // Grace time after leaving the ground in which a ground jump is still allowed.
    float m_coyoteTime = 0.2f;
    // The movement assist for touch screens, off by default: the rules above unchanged. On, a jump
    // pressed up to `m_jumpBufferTime` before the body lands (or pressed when no jump is left) is made
    // from the ground on landing, so the air jump is still there afterwards; and a rising body whose head
    // would clip a ceiling's edge by up to `m_cornerNudge` world units slides sideways past it.
    bool m_movementAssist = false;
    float m_jumpBufferTime = 0.1f;
    float m_cornerNudge = 0.25f;

    // Raised on each client when the state changes (last, next), and again on forced jump states.
    engine::Event<PlayerState, PlayerState> OnStateChanged;
    // Raised on each client when the facing direction changes (-1 left, 1 right).
    engine::Event<int> OnDirectionChanged;

    // Input on the owning device; only x moves the body.
    void SetDirectionalInput(engine::Vector2 input) { m_directionalInput = input; }
    void OnJumpInputDown();
    void OnJumpInputUp();

    // Client to server: the owner's requests, relayed to every client.
    void CmdChangeState(PlayerState next);
    void CmdChangeState(PlayerState next, bool forcibly);
    void ChangeDirection(int direction);
    void ChangeDirection(int direction, bool forcibly);

    // As last delivered to this peer.
    PlayerState state() const { return m_state; }
    int direction() const { return m_direction; }
    engine::Vector2 directionalInput() const { return m_directionalInput; }
    bool secondJump() const { return m_secondJump; }
    bool wallSliding() const { return m_wallSliding; }
    int wallDirX() const { return m_wallDirX; }
    float timeToWallUnstick() const { return m_timeToWallUnstick; }
    float coyoteTimeCounter() const { return m_coyoteTimeCounter; }
    // Seconds a buffered jump waits for the ground, 0 when none waits.
    float jumpBuffer() const { return m_jumpBuffer; }

    void Awake() override;
    void FixedUpdate() override;
    void Describe(nlohmann::json& out) const override;

private:
    float VerticalVelocity() const;
    void SetHorizontalVelocity(float x);
    void SetVerticalVelocity(float y);
    void SetFullVelocity(float x, float y);
    // The horizontal speed smoothed towards the input for the smoothing time `acceleration`.
    float CalculateVelocity(float acceleration);
    void HandleWallSliding();
    // Makes the wall jump when the body hangs on a wall; true when it did.
    bool TryWallJump();
    void GroundJump();
    void AirJump();
    // The movement assist's part of a jump press: true when it keeps the press for the landing.
    bool BufferJump();
    // The movement assist's part of a physics step: the buffered jump on landing (true when it jumped,
    // which ends the step) or, once its time is over in the air, the air jump it held back.
    bool TakeBufferedJump();
    // Raises a walking body by the hair that lets it step onto a floor of another body at the height of
    // its own (from a ledge onto a lift's deck and back) instead of stopping at that floor's edge.
    void StepOverSeam();
    // Moves a rising body past a ceiling edge its head would clip this step.
    void NudgePastCorner();

    // Server side of the requests, and the relays they start.
    void ServerChangeState(PlayerState next, bool forcibly);
    void RpcChangeState(PlayerState next, bool forcibly);
    void ServerChangeDirection(std::int32_t direction, bool forcibly);
    void CmdRpcChangeDirection(std::int32_t direction, bool forcibly);
    // Client side: what every peer does with a relayed state or direction.
    void ClientChangeState(PlayerState next, bool forcibly);
    void ClientChangeDirection(std::int32_t direction, bool forcibly);

    static const engine::RemoteCall s_cmdChangeState;
    static const engine::RemoteCall s_rpcChangeState;
    static const engine::RemoteCall s_changeDirection;
    static const engine::RemoteCall s_cmdRpcChangeDirection;

    engine::Ref<Controller2D> m_controller;
    engine::Ref<engine::Rigidbody2D> m_ridRigidbody2D;
    float m_timeToWallUnstick = 0.0f;
    float m_velocityXSmoothing = 0.0f;
    bool m_secondJump = false;
    engine::Vector2 m_directionalInput;
    bool m_wallSliding = false;
    int m_wallDirX = 0;
    PlayerState m_state = PlayerState::Standing;
    float m_coyoteTimeCounter = 0.0f;
    int m_direction = 0;
    bool m_jumpHeld = false;
    float m_jumpBuffer = 0.0f;
    // The buffered press held the air jump back; it is made if the landing does not come in time.
    bool m_airJumpHeldBack = false;
};

} // namespace Kelp
