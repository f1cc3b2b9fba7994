#include "game/generator/LevelReach.hpp"

#include <algorithm>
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
// After a landing the controls are let go until the player moves slower than this, world units per
// second, or for this many steps at most.
constexpr float SETTLED_SPEED = 0.01f;
constexpr int MAX_SETTLE_STEPS = 40;
// Steps without ground below before a landing counts as one.
constexpr int AIRBORNE_STEPS = 2;
// A body this far below the level's cells has fallen out of it.
constexpr float OUT_OF_LEVEL = 4.0f;

using Program = LevelReach::Program;

// Falling from a start without input.
constexpr Program DROP{0.0f, -1, 0.0f, -1, -1, -1, false};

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

LevelReach::Controls LevelReach::ControlsAt(const RouteStep& move, int step) {
    const Program& program = *move.program;
    if (move.settleFrom >= 0 && step >= move.settleFrom) {
        return {};
    }
    const bool switched = program.switchAt >= 0 && step >= program.switchAt;
    return {(switched ? program.inputAfter : program.inputBefore) * move.direction,
            step == program.jumpAt || step == program.secondJumpAt, step == program.releaseAt};
}

LevelReach::Move LevelReach::Play(const Place& from, const Program& program, float direction,
                                  const std::function<void(const Place&, const RouteStep&)>& clinging) const {
    PlayerMotion motion(m_tuning, m_grid, from.feet, from.faceDir);
    const PlaceKey start = KeyOf(from.feet, 0);
    const float floor = static_cast<float>(m_grid.box().yMin()) - OUT_OF_LEVEL;
    int airborne = 0;
    RouteStep played{&program, direction, 0, -1};
    for (int step = 0; step < MAX_STEPS; ++step) {
        const Controls controls = ControlsAt(played, step);
        motion.SetInput(controls.input);
        if (controls.jumpDown) {
            motion.JumpDown();
        }
        if (controls.jumpUp) {
            motion.JumpUp();
        }
        const float rising = motion.velocity().y;
        motion.Step();
        played.steps = step + 1;
        if (motion.Touches(ReachGrid::EXIT)) {
            return {Outcome::Exit, Place(motion.feet(), 0, motion.faceDir()), played.steps,
                    played.settleFrom};
        }
        if (motion.Touches(ReachGrid::HAZARD) || motion.feet().y < floor) {
            return {Outcome::Lost, Place(motion.feet(), 0, motion.faceDir()), played.steps,
                    played.settleFrom};
        }
        if (played.settleFrom >= 0) {
            // Standing still after the landing, so the next move starts from rest as the search assumes.
            if (std::fabs(motion.velocity().x) < SETTLED_SPEED ||
                played.steps - played.settleFrom >= MAX_SETTLE_STEPS) {
                return {Outcome::Landed, Place(motion.feet(), 0, motion.faceDir()), played.steps,
                        played.settleFrom};
            }
            continue;
        }
        const PlayerMotion::Contacts& contacts = motion.contacts();
        if (rising > 0.0f && motion.velocity().y <= 0.0f && !contacts.below &&
            (contacts.left || contacts.right)) {
            const Place top(motion.feet(), contacts.left ? -1 : 1, motion.faceDir());
            if (program.endsClinging) {
                return {Outcome::Clung, top, played.steps};
            }
            clinging(top, played);
        }
        airborne = contacts.below ? airborne : airborne + 1;
        if (!motion.resting()) {
            continue;
        }
        // A walk ends in the next cell; any other move ends when it comes down again.
        const bool walked = program.jumpAt < 0 && KeyOf(motion.feet(), 0) != start;
        if (walked || airborne >= AIRBORNE_STEPS) {
            played.settleFrom = played.steps;
        }
    }
    return {Outcome::Lost, Place(motion.feet(), 0, motion.faceDir()), MAX_STEPS};
}

std::vector<LevelReach::RouteStep> LevelReach::RouteTo(const std::vector<Place>& places, int last,
                                                       const RouteStep& final) {
    std::vector<RouteStep> route{final};
    for (int at = last; at >= 0 && places[static_cast<std::size_t>(at)].from >= 0;
         at = places[static_cast<std::size_t>(at)].from) {
        route.push_back(places[static_cast<std::size_t>(at)].via);
    }
    std::reverse(route.begin(), route.end());
    return route;
}

LevelReach::Result LevelReach::Search(std::span<const IntVec2> starts) const {
    Result result;
    std::map<PlaceKey, bool> seen;
    std::vector<Place> places;
    std::deque<int> queue;
    int current = -1;
    const auto visit = [&](Place place, const RouteStep& via) {
        if (seen.emplace(KeyOf(place.feet, place.wall), true).second) {
            place.from = current;
            place.via = via;
            queue.push_back(static_cast<int>(places.size()));
            places.push_back(place);
        }
    };
    for (const IntVec2 start : starts) {
        // Dropping from the start cell, without input.
        const Place spawn({static_cast<float>(start.x) + 0.5f, static_cast<float>(start.y) + 0.01f});
        const Move drop = Play(spawn, DROP, 1.0f, visit);
        if (drop.outcome == Outcome::Exit) {
            result.m_reached = true;
            return result;
        }
        visit(drop.outcome == Outcome::Landed ? drop.place : spawn, {});
    }
    while (!queue.empty() && result.m_explored < MAX_PLACES) {
        current = queue.front();
        queue.pop_front();
        const Place place = places[static_cast<std::size_t>(current)];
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
                const Move played = Play(place, program, direction, visit);
                const RouteStep via{&program, direction, played.steps, played.settleFrom};
                if (played.outcome == Outcome::Exit) {
                    result.m_reached = true;
                    result.m_route = RouteTo(places, current, via);
                    return result;
                }
                if (played.outcome == Outcome::Landed || played.outcome == Outcome::Clung) {
                    visit(played.place, via);
                }
            }
        }
    }
    return result;
}
