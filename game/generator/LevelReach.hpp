#pragma once
// Whether a player can get from a level's start to its exit: a breadth-first search over the places
// where the player can stand or cling to a wall, linked by moves the player's movement really makes
// (walking and walking off ledges; held, tapped, double and steered jumps; running jumps; from a
// wall: climbing it by wall jumps, sliding down it, jumping and leaping off it), each played through
// `PlayerMotion` in the level's cells. A place on a wall is where a move comes to the top of its rise
// against that wall. A move that touches a hazard is dropped; a move that touches the exit at any
// moment reaches it.
//
// The search is deterministic: moves are tried in a fixed order and places are visited first come,
// first served, so one level always gives one answer.

#include "game/generator/IntVec2.hpp"
#include "game/generator/PlayerMotion.hpp"
#include "game/generator/ReachGrid.hpp"

#include <functional>
#include <span>
#include <vector>

class LevelReach {
public:
    // Places visited before the search gives up.
    static constexpr int MAX_PLACES = 40000;

    // One way of moving from a place (defined with the moves tried).
    struct Program;

    // A move of a route: a program played `steps` physics steps long, the controls let go from step
    // `settleFrom` on after a landing (-1: never).
    struct RouteStep {
        const Program* program = nullptr;
        float direction = 1.0f;
        int steps = 0;
        int settleFrom = -1;
    };

    // What a move asks of the controls at one of its steps.
    struct Controls {
        float input = 0.0f;
        bool jumpDown = false;
        bool jumpUp = false;
    };

    struct Result {
        bool m_reached = false;
        // Places where the player stood or clung during the search.
        int m_explored = 0;
        // The moves from the first start's landing to the exit, when it was reached.
        std::vector<RouteStep> m_route;
    };

    static Controls ControlsAt(const RouteStep& move, int step);

    LevelReach(const ReachGrid& grid, const PlayerMotion::Tuning& tuning);

    // The player appears standing on the bottom of each start cell (and drops to the floor below it).
    Result Search(std::span<const IntVec2> starts) const;

private:
    struct Place {
        explicit Place(engine::Vector2 feet_, int wall_ = 0, int faceDir_ = 0)
            : feet(feet_), wall(wall_), faceDir(faceDir_) {}

        engine::Vector2 feet;
        // 0 on the ground, -1 or 1 against the wall on that side.
        int wall = 0;
        // The way the player faces there, which decides the wall its sensor feels.
        int faceDir = 0;
        // The place the search came from (-1 for a start) and the move that brought it here.
        int from = -1;
        RouteStep via;
    };
    enum class Outcome { Landed, Clung, Exit, Lost };
    struct Move {
        Outcome outcome;
        Place place;
        // Steps played, the settling after a landing included, which starts at `settleFrom`.
        int steps = 0;
        int settleFrom = -1;
    };

    // Plays a program from a place; every rise that tops out against a wall on the way is reported to
    // `clinging` with the steps it took (a program that ends there reports it as its outcome instead).
    // A landing is followed by letting go of the controls until the player stands still.
    Move Play(const Place& from, const Program& program, float direction,
              const std::function<void(const Place&, const RouteStep&)>& clinging) const;
    static std::vector<RouteStep> RouteTo(const std::vector<Place>& places, int last, const RouteStep& final);

    const ReachGrid& m_grid;
    PlayerMotion::Tuning m_tuning;
};
