#include "game/generator/PlayerMotion.hpp"

#include "engine/core/Mathf.hpp"

#include <cmath>

namespace {

// How close a surface counts as touched, world units (the contact sensor's reach beyond the body).
constexpr float SKIN = 0.015f;
// Vertical speeds within this of zero count as resting.
constexpr float REST_SPEED = 0.1f;
// Keeps a stopped box this far off the surface it met, so it does not count as inside the cell.
constexpr float GAP = 0.001f;

int Cell(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

} // namespace

PlayerMotion::PlayerMotion(const Tuning& tuning, const ReachGrid& grid, engine::Vector2 feet)
    : m_tuning(tuning), m_grid(&grid), m_center{feet.x, feet.y + tuning.m_bodySize.y * 0.5f} {
    m_contacts = Probe();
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

PlayerMotion::Contacts PlayerMotion::Probe() const {
    constexpr auto solid = ReachGrid::SOLID;
    return {Overlaps(m_center + engine::Vector2{0.0f, -SKIN}, solid),
            Overlaps(m_center + engine::Vector2{0.0f, SKIN}, solid),
            Overlaps(m_center + engine::Vector2{-SKIN, 0.0f}, solid),
            Overlaps(m_center + engine::Vector2{SKIN, 0.0f}, solid)};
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
    if (Move(m_velocity.x * dt, true)) {
        m_velocity.x = 0.0f;
    }
    if (Move(m_velocity.y * dt, false)) {
        m_velocity.y = 0.0f;
    }
    m_contacts = Probe();
}

bool PlayerMotion::Move(float delta, bool horizontal) {
    if (delta == 0.0f) {
        return false;
    }
    const engine::Vector2 direction = horizontal ? engine::Vector2{delta > 0.0f ? 1.0f : -1.0f, 0.0f}
                                                 : engine::Vector2{0.0f, delta > 0.0f ? 1.0f : -1.0f};
    const engine::Vector2 target = m_center + direction * std::fabs(delta);
    if (!Overlaps(target, ReachGrid::SOLID)) {
        m_center = target;
        return false;
    }
    // Up against the first solid cell on the way: the box's leading edge stops at that cell's face.
    const engine::Vector2 half = m_tuning.m_bodySize * 0.5f;
    const float lead = horizontal ? (delta > 0.0f ? m_center.x + half.x : m_center.x - half.x)
                                  : (delta > 0.0f ? m_center.y + half.y : m_center.y - half.y);
    const float reach = lead + delta;
    const float face = delta > 0.0f ? std::floor(reach) : std::ceil(reach);
    const float allowed = face - lead - (delta > 0.0f ? GAP : -GAP);
    const float moved =
        std::fabs(allowed) < std::fabs(delta) && (allowed > 0.0f) == (delta > 0.0f) ? allowed : 0.0f;
    const engine::Vector2 stopped = horizontal ? engine::Vector2{m_center.x + moved, m_center.y}
                                               : engine::Vector2{m_center.x, m_center.y + moved};
    if (!Overlaps(stopped, ReachGrid::SOLID)) {
        m_center = stopped;
    }
    return true;
}
