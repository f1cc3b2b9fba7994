#include "game/generator/LevelReach.hpp"

#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

// A way of moving from a place, for a player facing right on the ground or clinging to a wall on its
// right; it is also played mirrored. Steps are physics steps from the start; -1 is never.
struct LevelReach::Program {
    float inputBefore;
    int switchAt;
    float inputAfter;
    int jumpAt;
    int releaseAt;
    int secondJumpAt;
    // Ends at the first top of a rise against a wall, as a place there.
    bool endsClinging;
};

namespace {

constexpr int MAX_STEPS = 300; // 6 s of game time: long slides down tall walls
// Steps without ground below before a landing counts as one.
constexpr int AIRBORNE_STEPS = 2;
// A body this far below the level's cells has fallen out of it.
constexpr float OUT_OF_LEVEL = 4.0f;

using Program = LevelReach::Program;

constexpr std::array<Program, 11> GROUND_PROGRAMS = {{
    {1.0f, -1, 1.0f, -1, -1, -1, false}, // walk a cell, or walk off the ledge
    {1.0f, -1, 1.0f, 0, -1, -1, false},  // jump
    {1.0f, -1, 1.0f, 0, 1, -1, false},   // tapped jump
    {0.0f, 10, 1.0f, 0, -1, -1, false},  // jump up, then over
    {1.0f, -1, 1.0f, 0, -1, 18, false},  // double jump
    {0.0f, 12, 1.0f, 0, -1, 18, false},  // double jump up, then over
    {1.0f, -1, 1.0f, 6, -1, 24, false},  // running double jump
    {1.0f, -1, 1.0f, 0, 1, 10, false},   // two tapped jumps
    {1.0f, 14, -1.0f, 0, -1, -1, false}, // jump over and back onto a ledge
    {0.0f, -1, 0.0f, 0, -1, -1, false},  // jump straight up
    {0.0f, -1, 0.0f, 0, -1, 18, false},  // double jump straight up
}};

// Clinging to a wall on the right: "right" is into the wall.
constexpr std::array<Program, 9> WALL_PROGRAMS = {{
    {1.0f, -1, 1.0f, 0, -1, -1, true},     // wall jump up the wall
    {1.0f, -1, 1.0f, -1, -1, -1, false},   // slide down it
    {0.0f, -1, 0.0f, 0, -1, -1, false},    // jump off
    {0.0f, 6, 1.0f, 0, -1, -1, false},     // jump off and back in, under a ledge of the wall
    {-1.0f, -1, -1.0f, 0, -1, -1, false},  // leap away
    {-1.0f, 8, 1.0f, 0, -1, -1, false},    // leap out and back in, round a ledge of the wall
    {-1.0f, 10, 1.0f, 0, -1, 16, false},   // leap out, jump again and back in
    {-1.0f, -1, -1.0f, 0, -1, 12, false},  // leap away and jump again
    {-1.0f, -1, -1.0f, -1, -1, -1, false}, // let go
}};

using PlaceKey = std::tuple<int, int, int>;

PlaceKey KeyOf(engine::Vector2 feet, int wall) {
    return {static_cast<int>(std::floor(feet.x)), static_cast<int>(std::lround(feet.y)), wall};
}

} // namespace

LevelReach::LevelReach(const ReachGrid& grid, const PlayerMotion::Tuning& tuning)
    : m_grid(grid), m_tuning(tuning) {}

LevelReach::Move LevelReach::Play(const Place& from, const Program& program, float direction,
                                  const std::function<void(const Place&)>& clinging) const {
    PlayerMotion motion(m_tuning, m_grid, from.feet);
    const PlaceKey start = KeyOf(from.feet, 0);
    const float floor = static_cast<float>(m_grid.box().yMin()) - OUT_OF_LEVEL;
    int airborne = 0;
    for (int step = 0; step < MAX_STEPS; ++step) {
        const bool switched = program.switchAt >= 0 && step >= program.switchAt;
        motion.SetInput((switched ? program.inputAfter : program.inputBefore) * direction);
        if (step == program.jumpAt || step == program.secondJumpAt) {
            motion.JumpDown();
        }
        if (step == program.releaseAt) {
            motion.JumpUp();
        }
        const float rising = motion.velocity().y;
        motion.Step();
        if (motion.Touches(ReachGrid::EXIT)) {
            return {Outcome::Exit, {motion.feet()}};
        }
        if (motion.Touches(ReachGrid::HAZARD) || motion.feet().y < floor) {
            return {Outcome::Lost, {motion.feet()}};
        }
        const PlayerMotion::Contacts& contacts = motion.contacts();
        if (rising > 0.0f && motion.velocity().y <= 0.0f && !contacts.below &&
            (contacts.left || contacts.right)) {
            const Place top{motion.feet(), contacts.left ? -1 : 1};
            if (program.endsClinging) {
                return {Outcome::Clung, top};
            }
            clinging(top);
        }
        airborne = contacts.below ? airborne : airborne + 1;
        if (!motion.resting()) {
            continue;
        }
        // A walk ends in the next cell; any other move ends when it comes down again.
        const bool walked = program.jumpAt < 0 && KeyOf(motion.feet(), 0) != start;
        if (walked || airborne >= AIRBORNE_STEPS) {
            return {Outcome::Landed, {motion.feet()}};
        }
    }
    return {Outcome::Lost, {motion.feet()}};
}

LevelReach::Result LevelReach::Search(std::span<const IntVec2> starts) const {
    Result result;
    std::map<PlaceKey, bool> seen;
    std::deque<Place> queue;
    const auto visit = [&](const Place& place) {
        if (seen.emplace(KeyOf(place.feet, place.wall), true).second) {
            queue.push_back(place);
        }
    };
    for (const IntVec2 start : starts) {
        // Dropping from the start cell, without input.
        const Place spawn{{static_cast<float>(start.x) + 0.5f, static_cast<float>(start.y) + 0.01f}};
        const Move drop = Play(spawn, {0.0f, -1, 0.0f, -1, -1, -1, false}, 1.0f, visit);
        if (drop.outcome == Outcome::Exit) {
            result.m_reached = true;
            return result;
        }
        visit(drop.outcome == Outcome::Landed ? drop.place : spawn);
    }
    while (!queue.empty() && result.m_explored < MAX_PLACES) {
        const Place place = queue.front();
        queue.pop_front();
        ++result.m_explored;
        const std::span<const Program> programs = place.wall == 0 ? std::span<const Program>(GROUND_PROGRAMS)
                                                                  : std::span<const Program>(WALL_PROGRAMS);
        for (const Program& program : programs) {
            for (const float direction : {1.0f, -1.0f}) {
                // From a wall only the mirror that faces into it; a move without input has no mirror.
                const bool sided = program.inputBefore != 0.0f || program.inputAfter != 0.0f;
                if ((place.wall != 0 && direction != static_cast<float>(place.wall)) ||
                    (place.wall == 0 && !sided && direction < 0.0f)) {
                    continue;
                }
                const Move move = Play(place, program, direction, visit);
                if (move.outcome == Outcome::Exit) {
                    result.m_reached = true;
                    return result;
                }
                if (move.outcome == Outcome::Landed || move.outcome == Outcome::Clung) {
                    visit(move.place);
                }
            }
        }
    }
    return result;
}
