#include "game/generator/PlayerMotion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A floor 60 cells wide at y < 0, and walls by the cells `walls` says.
ReachGrid Floor(const std::function<bool(int, int)>& walls = {}) {
    ReachGrid grid({-30, -2, 60, 30});
    for (int x = -30; x < 30; ++x) {
        for (int y = -2; y < 28; ++y) {
            if (y < 0 || (walls && walls(x, y))) {
                grid.Add(x, y, ReachGrid::SOLID);
            }
        }
    }
    return grid;
}

// How high the feet get over two seconds while `act` plays the controls before each step.
float Rise(const ReachGrid& grid, engine::Vector2 feet, const std::function<void(PlayerMotion&, int)>& act) {
    PlayerMotion motion({}, grid, feet);
    float highest = motion.feet().y;
    for (int step = 0; step < 100; ++step) {
        act(motion, step);
        motion.Step();
        highest = std::max(highest, motion.feet().y);
    }
    return highest - feet.y;
}

} // namespace

// The figures of the real player on the real physics (tests/game/player/PlayerTemplateTest.cpp
// measures them): held jump 3.49 tiles, tapped 2.22, double 6.98, 8.5 up a shaft three wide in 2 s.
TEST(PlayerMotion, ReachesAsHighAsThePlayer) {
    const ReachGrid floor = Floor();
    const engine::Vector2 start{0.5f, 0.001f};
    EXPECT_NEAR(Rise(floor, start, [](PlayerMotion& m, int step) { step == 0 ? m.JumpDown() : void(); }),
                3.49f, 0.05f);
    EXPECT_NEAR(Rise(floor, start,
                     [](PlayerMotion& m, int step) {
                         if (step == 0) {
                             m.JumpDown();
                         } else if (step == 1) {
                             m.JumpUp();
                         }
                     }),
                2.22f, 0.05f);
    EXPECT_NEAR(Rise(floor, start,
                     [](PlayerMotion& m, int step) {
                         if (step == 0 || step == 18) {
                             m.JumpDown();
                         }
                     }),
                6.98f, 0.05f);
    const ReachGrid shaft = Floor([](int x, int) { return x == -2 || x == 2; });
    EXPECT_NEAR(Rise(shaft, start,
                     [](PlayerMotion& m, int step) {
                         m.SetInput(1.0f);
                         if (step % 25 == 0) {
                             m.JumpDown();
                         }
                     }),
                8.5f, 0.4f);
}

TEST(PlayerMotion, RunsAtTheMoveSpeedAndStopsAtWalls) {
    const ReachGrid grid = Floor([](int x, int) { return x == 10; });
    PlayerMotion motion({}, grid, {0.5f, 0.001f});
    motion.SetInput(1.0f);
    for (int step = 0; step < 50; ++step) {
        motion.Step();
    }
    EXPECT_NEAR(motion.velocity().x, 6.0f, 0.01f);
    EXPECT_TRUE(motion.resting());
    for (int step = 0; step < 100; ++step) {
        motion.Step();
    }
    EXPECT_NEAR(motion.feet().x, 9.6f, 0.01f) << "the box's right side against the wall at x = 10";
    EXPECT_TRUE(motion.contacts().right);
}

TEST(PlayerMotion, WallJumpsIntoOneWallClimbItAsTheyDoThePlayer) {
    // The player's wall jump towards the wall it clings to keeps it there: the real player climbs a
    // single wall about 14.7 tiles in 4 s pressing jump every half second.
    const ReachGrid grid = Floor([](int x, int) { return x == 1; });
    PlayerMotion motion({}, grid, {-0.5f, 0.001f});
    motion.SetInput(1.0f);
    float highest = 0.0f;
    for (int step = 0; step < 200; ++step) {
        if (step % 25 == 0) {
            motion.JumpDown();
        }
        motion.Step();
        highest = std::max(highest, motion.feet().y);
    }
    EXPECT_NEAR(highest, 14.7f, 1.0f);
    EXPECT_TRUE(motion.contacts().right);
}
