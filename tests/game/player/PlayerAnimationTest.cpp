/*
 * Raises state and direction events by hand on a player whose own movement stays idle, then reads
 * what track 0 of its skeleton plays and how the character is scaled. The carrying flag enters
 * separately through `OnHandsChanged` and selects the "_Item" variant of a clip. Clip changes are
 * checked straight after the call that causes them, while the idle and the mirroring only show
 * after frames have run.
 */
#include "PlayerFeedbackStage.hpp"

#include "game/player/PlayerAnimation.hpp"

#include <tuple>

namespace {

using Kelp::PlayerState;

class PlayerAnimationFixture : public PlayerFeedbackStage {
protected:
    PlayerAnimationFixture() : animation(*player->GetComponent<PlayerAnimation>()) {}

    void Change(PlayerState last, PlayerState next) { player->OnStateChanged.Invoke(last, next); }
    engine::Transform& Character() const { return *animation.m_character; }

    PlayerAnimation& animation;
};

TEST_F(PlayerAnimationFixture, EveryStatePlaysItsAnimationPlainOrCarryingAndLoopsAsTheTableSays) {
    const std::tuple<PlayerState, const char*, bool> table[] = {
        {PlayerState::Standing, "StopRun", false},
        {PlayerState::Running, "Run", true},
        {PlayerState::Falling, "Fall", true},
        {PlayerState::Jumping, "Jump", false},
        {PlayerState::WallJumping, "WallJump", false},
        {PlayerState::Sliding, "Slide", true},
        {PlayerState::SecondJumping, "SecondJump", false},
    };
    for (const bool carrying : {false, true}) {
        animation.OnHandsChanged(carrying);
        for (const auto& [state, plain, loops] : table) {
            // Each row is entered from Falling, even the Falling row itself, so the clip has to
            // follow from the next state and the carrying flag alone.
            Change(PlayerState::Falling, state);
            const std::string expected = std::string(plain) + (carrying ? "_Item" : "");
            EXPECT_EQ(Playing(), expected) << Kelp::ToString(state);
            EXPECT_EQ(PlayingLoops(), loops) << expected;
        }
    }
    // The loops ended on SecondJumping while carrying, so "SecondJump_Item" is still on the track
    // if None leaves it alone.
    Change(PlayerState::Running, PlayerState::None);
    EXPECT_EQ(Playing(), "SecondJump_Item") << "None plays nothing";
}

TEST_F(PlayerAnimationFixture, PickingUpWhileRunningSwitchesToTheCarryingRunAtOnceAndBack) {
    Change(PlayerState::Standing, PlayerState::Running);
    stage.RunFrames(5);
    animation.OnHandsChanged(true);
    EXPECT_EQ(Playing(), "Run_Item");
    EXPECT_EQ(animation.lastState(), PlayerState::Standing) << "no state change needed";
    animation.OnHandsChanged(false);
    EXPECT_EQ(Playing(), "Run");
}

TEST_F(PlayerAnimationFixture, TheIdleStartsAQuarterSecondAfterTheStopAndLoops) {
    for (const bool carrying : {false, true}) {
        animation.OnHandsChanged(carrying);
        // On the second pass the plain idle is still looping, so this also checks that a new stop
        // interrupts an idle and starts the wait again.
        Change(PlayerState::Falling, PlayerState::Standing);
        const std::string suffix = carrying ? "_Item" : "";
        stage.RunFrames(12); // 0.24 s
        EXPECT_EQ(Playing(), "StopRun" + suffix);
        stage.RunFrames(1); // 0.26 s
        EXPECT_EQ(Playing(), "Edle" + suffix);
        EXPECT_TRUE(PlayingLoops());
        stage.RunFrames(250); // 5 s: still idling
        EXPECT_EQ(Playing(), "Edle" + suffix);
    }
}

TEST_F(PlayerAnimationFixture, FacingMirrorsTheCharacterInTheNextFrameWhateverItsScaleWas) {
    // An x scale other than 1 tells setting from multiplying: flipping the sign would give -2.5,
    // but the direction replaces it and gives -1. The y scale of 1.5 has to survive.
    Character().setLocalScale({2.5f, 1.5f, 1.0f});
    player->OnDirectionChanged.Invoke(-1);
    EXPECT_EQ(Character().localScale().x, 2.5f) << "applied by the frame update";
    stage.RunFrame();
    EXPECT_EQ(Character().localScale(), engine::Vector3(-1.0f, 1.5f, 1.0f));
    EXPECT_EQ(animation.direction(), -1);
    player->OnDirectionChanged.Invoke(1);
    stage.RunFrame();
    EXPECT_EQ(Character().localScale(), engine::Vector3(1.0f, 1.5f, 1.0f));
    EXPECT_EQ(player->transform().localScale(), engine::Vector3::one()) << "the body itself is never scaled";
}

} // namespace
