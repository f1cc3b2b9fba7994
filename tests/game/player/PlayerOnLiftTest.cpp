// The real player and a lift: a deck coming down on a player takes them on board where it lands and
// turns back over their head anywhere else, never pressing them into what they stand on; and a walk between a ledge and a deck at its height is smooth at any
// speed, both ways.

#include "HostedPlayer.hpp"

#include "game/player/PlayerInput.hpp"
#include "game/world/mechanisms/LiftEngine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Vector2;

// The player's box is 1.3 units tall; standing on a floor at y its centre rests at about y + 0.665.
constexpr float PLAYER_HALF_HEIGHT = 0.65f;
constexpr float PLAYER_OVER_FLOOR = 0.665f;
// The lift's platform is 0.4 units thick.
constexpr float DECK_HALF_HEIGHT = 0.2f;

class PlayerOnLift : public ::testing::Test {
protected:
    PlayerOnLift() { LiftEngine::RegisterTemplates(); }

    // A lift whose deck lies level with the floor of the cell at `at` and glides to the cell at `end`,
    // quickly and without rest at first.
    LiftEngine& Lift(Vector2 at, Vector2 end, float sleep) {
        engine::GameObject& lift = *engine::Resources::Instantiate(LiftEngine::TEMPLATE_NAME, {at.x, at.y, 0.0f});
        engine::GameObject& marker =
            *engine::Resources::Instantiate(LiftEngine::END_TEMPLATE_NAME, {end.x, end.y, 0.0f});
        LiftEngine& engineOfLift = *lift.GetComponent<LiftEngine>();
        engineOfLift.m_endPoint = marker.transform();
        engineOfLift.m_moveTime = 1.0f;
        engineOfLift.m_sleepTime = sleep;
        return engineOfLift;
    }

    // The host's player standing at `x` on a floor at `floorY`, its input left to the test.
    Kelp::Player& PlayerOn(float x, float floorY) {
        Kelp::Player& player = SpawnHostedPlayer(stage, {x, floorY + PLAYER_OVER_FLOOR});
        player.GetComponent<Kelp::PlayerInput>()->setEnabled(false);
        body = player.GetComponent<engine::Rigidbody2D>();
        stage.RunFrames(10);
        return player;
    }

    PhysicsStage stage;
    engine::Rigidbody2D* body = nullptr;
};

TEST_F(PlayerOnLift, APlayerWaitingWhereTheDeckLandsIsTakenOnBoardAndRidesUp) {
    PhysicsStage::Block({-10.0f, -1.0f}, {10.0f, 0.0f});
    // The deck's lower end is the floor itself, 4 units under its upper end.
    LiftEngine& lift = Lift({0.0f, 4.5f}, {0.0f, 0.5f}, 0.3f);
    PlayerOn(0.5f, 0.0f);
    const float top = lift.m_lift->position().y;
    float lowest = body->position().y;
    bool wentDown = false;
    for (int frame = 0; frame < 400 && !(wentDown && !lift.AtEnd() && !lift.Moving()); ++frame) {
        stage.RunFrame();
        lowest = std::min(lowest, body->position().y);
        wentDown = wentDown || lift.AtEnd();
    }
    EXPECT_TRUE(wentDown);
    EXPECT_FLOAT_EQ(lift.m_lift->position().y, top) << "back at the top";
    EXPECT_GT(lowest, PLAYER_OVER_FLOOR - 0.01f) << "never pressed into the floor";
    EXPECT_NEAR(body->position().y, top + DECK_HALF_HEIGHT + PLAYER_OVER_FLOOR, 0.05f) << "rode up on the deck";
}

TEST_F(PlayerOnLift, ADeckThatWouldPressAPlayerIntoWhatTheyStandOnTurnsBackAndStillReachesItsEnds) {
    PhysicsStage::Block({-10.0f, -1.0f}, {10.0f, 0.0f});
    // A block on the deck's landing, a unit high, with the player on it.
    PhysicsStage::Block({-1.0f, 0.0f}, {1.0f, 1.0f});
    LiftEngine& lift = Lift({0.0f, 4.5f}, {0.0f, 0.5f}, 0.3f);
    Kelp::Player& player = PlayerOn(0.0f, 1.0f);
    const float top = lift.m_lift->position().y;
    float lowestPlayer = body->position().y;
    float lowestDeckBottom = top;
    bool restedAtTopAgain = false;
    bool leftTheTop = false;
    for (int frame = 0; frame < 300; ++frame) {
        stage.RunFrame();
        lowestPlayer = std::min(lowestPlayer, body->position().y);
        lowestDeckBottom = std::min(lowestDeckBottom, lift.m_lift->position().y - DECK_HALF_HEIGHT);
        leftTheTop = leftTheTop || lift.Moving();
        if (leftTheTop && !lift.Moving()) {
            restedAtTopAgain = lift.m_lift->position().y == top;
            break;
        }
    }
    EXPECT_TRUE(restedAtTopAgain) << "it turned back to the end it came from";
    EXPECT_GT(lowestPlayer, 1.0f + PLAYER_OVER_FLOOR - 0.01f) << "never pressed into the block";
    EXPECT_GT(lowestDeckBottom, body->position().y + PLAYER_HALF_HEIGHT) << "never came down on the head";

    // Once the player has walked off the block and away the deck goes all the way down.
    player.SetDirectionalInput({1.0f, 0.0f});
    stage.RunFrames(80);
    player.SetDirectionalInput({});
    float lowestDeckTop = top;
    for (int frame = 0; frame < 200; ++frame) {
        stage.RunFrame();
        lowestDeckTop = std::min(lowestDeckTop, lift.m_lift->position().y + DECK_HALF_HEIGHT);
    }
    EXPECT_NEAR(lowestDeckTop, 0.0f, 1e-4f);
}

TEST_F(PlayerOnLift, AWalkBetweenALedgeAndADeckAtItsHeightNeverCatchesOnTheSeam) {
    struct Walk {
        const char* what;
        float from;
        float to;
        float input;
    };
    // The ledge ends at x = 0, where the deck begins; the deck reaches x = 3.
    const Walk walks[] = {
        {"slowly onto the deck", -0.7f, 1.5f, 0.1f},
        {"at a stroll onto the deck", -0.7f, 1.5f, 0.3f},
        {"running onto the deck", -2.0f, 1.5f, 1.0f},
        {"slowly off the deck", 0.7f, -1.5f, -0.1f},
        {"at a stroll off the deck", 0.7f, -1.5f, -0.3f},
    };
    PhysicsStage::Block({-10.0f, -1.0f}, {0.0f, 0.0f});
    Lift({1.5f, 0.5f}, {1.5f, 4.5f}, 1000.0f);
    Kelp::Player& player = PlayerOn(0.0f, 0.0f);
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.what);
        player.SetDirectionalInput({});
        body->setPosition({walk.from, PLAYER_OVER_FLOOR});
        body->setVelocity({});
        stage.RunFrames(5);
        player.SetDirectionalInput({walk.input, 0.0f});
        const float speed = std::abs(walk.input) * player.m_moveVelocity;
        float slowest = speed;
        float lowest = body->position().y;
        int frames = 0;
        const auto notThereYet = [&] {
            return walk.to > walk.from ? body->position().x < walk.to : body->position().x > walk.to;
        };
        for (; frames < 1000 && notThereYet(); ++frames) {
            stage.RunFrame();
            lowest = std::min(lowest, body->position().y);
            // Past the start, where the walk gathers speed.
            if (frames > 30) {
                slowest = std::min(slowest, std::abs(body->velocity().x));
            }
        }
        EXPECT_FALSE(notThereYet()) << "stuck at x = " << body->position().x;
        EXPECT_GT(slowest, 0.9f * speed) << "it slowed down at the seam";
        EXPECT_GT(lowest, PLAYER_OVER_FLOOR - 0.01f) << "nor sank";
    }
}

} // namespace
