#pragma once
// The player's movement in a grid of solid cells, for searching a level's reach without running a
// scene: the movement rules of the player (run speed smoothed towards the input, held, tapped, double
// and coyote jumps, wall sliding, sticking and the three wall jumps) applied to a box of the player's
// size, stepped at the physics rate with the player's gravity. Contact with the grid stops the box as
// the physics engine stops the body. The tuning defaults are the player template's; a test holds them
// to it.

#include "engine/core/Vector2.hpp"
#include "game/generator/ReachGrid.hpp"

class PlayerMotion {
public:
    struct Tuning {
        float m_gravity = -9.81f * 5.8f;        // world units per second squared
        engine::Vector2 m_bodySize{0.8f, 1.3f}; // world units
        float m_maxJumpVelocity = 20.5f;
        float m_minJumpVelocity = 15.0f;
        float m_moveVelocity = 6.0f;
        float m_accelerationTimeAirborne = 0.2f;
        float m_accelerationTimeGrounded = 0.1f;
        engine::Vector2 m_wallJumpClimb{7.5f, 17.0f};
        engine::Vector2 m_wallJumpOff{8.5f, 8.0f};
        engine::Vector2 m_wallLeap{16.0f, 18.0f};
        float m_wallSlideVelocity = 3.0f;
        float m_wallStickTime = 0.25f;
        float m_coyoteTime = 0.2f;
        float m_step = 0.02f; // seconds of one physics step
    };

    struct Contacts {
        bool below = false;
        bool above = false;
        bool left = false;
        bool right = false;
    };

    // `grid` must outlive the motion; the body starts at rest with its bottom centre at `feet`, facing
    // `faceDir` (-1 left, 1 right, 0 not yet turned).
    PlayerMotion(const Tuning& tuning, const ReachGrid& grid, engine::Vector2 feet, int faceDir = 0);

    // The body's bottom centre, world units.
    engine::Vector2 feet() const { return {m_center.x, m_center.y - m_tuning.m_bodySize.y * 0.5f}; }
    engine::Vector2 center() const { return m_center; }
    engine::Vector2 velocity() const { return m_velocity; }
    // The flags the contact sensor found at the start of the last step.
    const Contacts& contacts() const { return m_contacts; }
    int faceDir() const { return m_faceDir; }
    // On the ground and not rising.
    bool resting() const { return m_contacts.below && m_velocity.y <= 0.0f; }
    // Whether the body covers a cell with one of `flags`.
    bool Touches(std::uint8_t flags) const { return Overlaps(m_center, flags); }

    void SetInput(float x) { m_inputX = x; }
    void JumpDown();
    void JumpUp();
    // One physics step: the contact sensor's probe, the movement rules on its flags, then gravity and
    // the move through the grid.
    void Step();

private:
    bool Overlaps(engine::Vector2 center, std::uint8_t flags) const;
    void Probe();
    bool TryWallJump();
    void WallSlide();
    // Moves the box by `delta` (world units) and pushes it out of the solid cells it went into.
    void Move(engine::Vector2 delta);

    Tuning m_tuning;
    const ReachGrid* m_grid;
    engine::Vector2 m_center;
    engine::Vector2 m_velocity;
    Contacts m_contacts;
    float m_inputX = 0.0f;
    float m_velocityXSmoothing = 0.0f;
    float m_coyoteTimeCounter = 0.0f;
    float m_timeToWallUnstick = 0.0f;
    bool m_secondJump = false;
    int m_wallDirX = 0;
    int m_faceDir = 0;
};
