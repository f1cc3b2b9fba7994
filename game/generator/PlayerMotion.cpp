#include "game/generator/PlayerMotion.hpp"

#include "engine/core/Mathf.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How close a surface counts as touched, world units (the contact sensor's reach beyond the body).
constexpr float SKIN = 0.015f;
// Sideways speeds above this turn the body that way, world units per second.
constexpr float FACE_SPEED = 0.025f;
// Vertical speeds within this of zero count as resting.
constexpr float REST_SPEED = 0.1f;
// A box pushed out of a cell is left this far off its face, as the physics engine leaves a resting
// body a little off the ground; the contact probe reaches further.
constexpr float GAP = 0.005f;
// Pushes out of cells per step at the most.
constexpr int MAX_PUSHES = 6;

int Cell(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

PlayerMotion::PlayerMotion(const Tuning& tuning, const ReachGrid& grid, engine::Vector2 feet, int faceDir)
    : m_tuning(tuning), m_grid(&grid), m_center{feet.x, feet.y + tuning.m_bodySize.y * 0.5f},
      m_faceDir(faceDir) {
    Probe();
    m_wallDirX = m_contacts.left ? -1 : 1;
}

bool PlayerMotion::Overlaps(engine::Vector2 center, std::uint8_t flags) const {
    const engine::Vector2 half = m_tuning.m_bodySize * 0.5f;
    const int x0 = Cell(center.x - half.x);
    const int x1 = Cell(center.x + half.x - GAP * 0.5f);
    const int y0 = Cell(center.y - half.y);
    const int y1 = Cell(center.y + half.y - GAP * 0.5f);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if ((m_grid->Flags(x, y) & flags) != 0) {
                return true;
            }
        }
    }
    return false;
}

void PlayerMotion::Probe() {
    // As the contact sensor does: sideways only towards the side the body faces, up or down only the
    // way it moves, shifted by the step's sideways travel; then the facing follows the motion.
    Contacts contacts;
    if (m_faceDir != 0) {
        const bool wall = Overlaps(m_center + engine::Vector2{static_cast<float>(m_faceDir) * SKIN, 0.0f},
                                   ReachGrid::SOLID);
        contacts.left = wall && m_faceDir < 0;
        contacts.right = wall && m_faceDir > 0;
    }
    const bool rising = m_velocity.y > 0.0f;
    const bool vertical = Overlaps(
        m_center + engine::Vector2{m_velocity.x * m_tuning.m_step, rising ? SKIN : -SKIN}, ReachGrid::SOLID);
    contacts.below = vertical && !rising;
    contacts.above = vertical && rising;
    m_contacts = contacts;
    if (std::fabs(m_velocity.x) > FACE_SPEED) {
        m_faceDir = m_velocity.x >= 0.0f ? 1 : -1;
    }
}

void PlayerMotion::JumpDown() {
    if (TryWallJump()) {
        return;
    }
    if (m_contacts.below || m_coyoteTimeCounter > 0.0f) {
        m_velocity.y = m_tuning.m_maxJumpVelocity;
    }
    if (!m_secondJump && !m_contacts.below && !m_contacts.left && !m_contacts.right) {
        m_velocity.y = m_tuning.m_maxJumpVelocity;
        m_secondJump = true;
    }
}

void PlayerMotion::JumpUp() {
    if (m_velocity.y > m_tuning.m_minJumpVelocity) {
        m_velocity.y = m_tuning.m_minJumpVelocity;
    }
}

bool PlayerMotion::TryWallJump() {
    if (m_contacts.below || !(m_contacts.left || m_contacts.right)) {
        return false;
    }
    const engine::Vector2 jump = m_inputX == static_cast<float>(m_wallDirX) ? m_tuning.m_wallJumpClimb
                                 : m_inputX == 0.0f                         ? m_tuning.m_wallJumpOff
                                                                            : m_tuning.m_wallLeap;
    m_velocity = {jump.x * static_cast<float>(-m_wallDirX), jump.y};
    m_faceDir = -m_faceDir;
    return true;
}

void PlayerMotion::WallSlide() {
    m_wallDirX = m_contacts.left ? -1 : 1;
    if (!(m_contacts.left || m_contacts.right) || m_contacts.below || m_velocity.y >= 0.0f) {
        return;
    }
    m_velocity.y = std::max(m_velocity.y, -m_tuning.m_wallSlideVelocity);
    if (m_timeToWallUnstick > 0.0f) {
        m_velocityXSmoothing = 0.0f;
        m_velocity.x = 0.0f;
        if (m_inputX != 0.0f && m_inputX != static_cast<float>(m_wallDirX)) {
            m_timeToWallUnstick -= m_tuning.m_step;
        } else {
            m_timeToWallUnstick = m_tuning.m_wallStickTime;
        }
    } else {
        m_timeToWallUnstick = m_tuning.m_wallStickTime;
    }
}

void PlayerMotion::Step() {
    const float dt = m_tuning.m_step;
    Probe();
    const bool onWall = m_contacts.left || m_contacts.right;
    if (m_contacts.below || onWall) {
        m_secondJump = false;
    }
    const float smoothTime = onWall             ? 0.0f
                             : m_contacts.below ? m_tuning.m_accelerationTimeGrounded
                                                : m_tuning.m_accelerationTimeAirborne;
    m_velocity.x = engine::Mathf::SmoothDamp(m_velocity.x, m_inputX * m_tuning.m_moveVelocity,
                                             m_velocityXSmoothing, smoothTime, dt);
    WallSlide();
    if (m_contacts.below && m_velocity.y > -REST_SPEED) {
        m_coyoteTimeCounter = m_tuning.m_coyoteTime;
    } else {
        m_coyoteTimeCounter -= dt;
    }
    m_velocity.y += m_tuning.m_gravity * dt;
    Move(m_velocity * dt);
}

void PlayerMotion::Move(engine::Vector2 delta) {
    m_center += delta;
    // Out of every solid cell the box went into, by the shorter way through a face of the cell that
    // is open (as the physics engine pushes a body out of the outline of solid cells).
    const engine::Vector2 half = m_tuning.m_bodySize * 0.5f;
    for (int pass = 0; pass < MAX_PUSHES; ++pass) {
        const int x0 = Cell(m_center.x - half.x);
        const int x1 = Cell(m_center.x + half.x - GAP * 0.5f);
        const int y0 = Cell(m_center.y - half.y);
        const int y1 = Cell(m_center.y + half.y - GAP * 0.5f);
        float deepest = 0.0f;
        engine::Vector2 push;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!m_grid->Has(x, y, ReachGrid::SOLID)) {
                    continue;
                }
                const auto cell = engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
                const float left = m_center.x + half.x - cell.x;           // out through the cell's left
                const float right = cell.x + 1.0f - (m_center.x - half.x); // out through its right
                const float down = m_center.y + half.y - cell.y;
                const float up = cell.y + 1.0f - (m_center.y - half.y);
                const float overlap = std::min(left, right) * std::min(down, up);
                if (overlap <= deepest) {
                    continue;
                }
                engine::Vector2 best;
                float shortest = std::numeric_limits<float>::infinity();
                const auto consider = [&](bool open, float depth, engine::Vector2 way) {
                    if (open && depth < shortest) {
                        shortest = depth;
                        best = way * (depth + GAP);
                    }
                };
                consider(!m_grid->Has(x - 1, y, ReachGrid::SOLID), left, {-1.0f, 0.0f});
                consider(!m_grid->Has(x + 1, y, ReachGrid::SOLID), right, {1.0f, 0.0f});
                consider(!m_grid->Has(x, y - 1, ReachGrid::SOLID), down, {0.0f, -1.0f});
                consider(!m_grid->Has(x, y + 1, ReachGrid::SOLID), up, {0.0f, 1.0f});
                if (shortest < std::numeric_limits<float>::infinity()) {
                    deepest = overlap;
                    push = best;
                }
            }
        }
        if (deepest == 0.0f) {
            return;
        }
        m_center += push;
        // The push stops the motion into the face the box was pushed out of.
        if (push.x != 0.0f && (push.x > 0.0f) != (m_velocity.x > 0.0f)) {
            m_velocity.x = 0.0f;
        }
        if (push.y != 0.0f && (push.y > 0.0f) != (m_velocity.y > 0.0f)) {
            m_velocity.y = 0.0f;
        }
    }
}
