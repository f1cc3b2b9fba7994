// The particles and sounds that follow the player's state: which transition plays what.

#include "PlayerFeedbackStage.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/core/audio/AudioManager.hpp"
#include "game/player/PlayerSounds.hpp"

namespace {

using Kelp::PlayerState;
using Feedback = std::vector<std::string>;

// Transitions are raised directly on the player, so a test can pair any two states without
// steering the body into them.
class PlayerFeedback : public PlayerFeedbackStage {
protected:
    // What one transition starts.
    Feedback After(PlayerState last, PlayerState next) {
        // Clearing first drops what earlier transitions started. No frame runs before the return,
        // so the result holds just what the event handlers start at once; later sounds, such as
        // footsteps, still collect in `feedback` for a test that runs frames afterwards.
        feedback.clear();
        player->OnStateChanged.Invoke(last, next);
        return feedback;
    }

    engine::AudioSource& Source() const { return *player->GetComponent<PlayerSounds>()->m_soundSource; }
};

TEST_F(PlayerFeedback, LandingRaisesDustAndAStepWhileRunningToAStandstillIsQuiet) {
    const std::tuple<PlayerState, PlayerState, Feedback> table[] = {
        {PlayerState::Falling, PlayerState::Standing, {"Dust", "step"}},
        {PlayerState::Running, PlayerState::Standing, {}},
        {PlayerState::Sliding, PlayerState::Standing, {}},
        {PlayerState::Standing, PlayerState::Running, {}},
        {PlayerState::Running, PlayerState::Falling, {}},
        {PlayerState::Standing, PlayerState::Jumping, {"Air Puff", "jump"}},
        // A second press while already jumping is forced through and puffs again.
        {PlayerState::Jumping, PlayerState::Jumping, {"Air Puff", "jump"}},
        {PlayerState::Running, PlayerState::SecondJumping, {"Air Puff", "jump"}},
        {PlayerState::Sliding, PlayerState::WallJumping, {"Wall Puff", "jump"}},
        {PlayerState::Falling, PlayerState::Sliding, {"slide_loop"}},
        {PlayerState::Falling, PlayerState::None, {}},
    };
    // The rows share one player and no frames run between them, so a row's result must not depend
    // on the row before. The None row, for example, follows the one that started the slide loop
    // and still has to start nothing.
    for (const auto& [last, next, expected] : table) {
        EXPECT_EQ(After(last, next), expected) << Kelp::ToString(last) << " to " << Kelp::ToString(next);
    }
}

TEST_F(PlayerFeedback, TheSlideLoopsUntilAnyOtherStateStopsIt) {
    After(PlayerState::Falling, PlayerState::Sliding);
    EXPECT_TRUE(Source().isPlaying());
    EXPECT_TRUE(Source().loop());
    stage.RunFrames(100);
    EXPECT_TRUE(Source().isPlaying()) << "still sliding after two seconds";
    // The source is checked without running a frame, so the loop must stop inside the event
    // handler itself.
    After(PlayerState::Sliding, PlayerState::Falling);
    EXPECT_FALSE(Source().isPlaying());
}

TEST_F(PlayerFeedback, EveryFootfallOfTheRunCycleSoundsAStep) {
    After(PlayerState::Standing, PlayerState::Running);
    stage.RunFrames(50); // one second, two cycles of the run
    // Two cycles with two footfalls each make four steps. The change to Running adds none of its
    // own, as the table above shows, so an extra step at the start would fail here.
    EXPECT_EQ(feedback, Feedback(4, "step"));
}

TEST_F(PlayerFeedback, TheSoundsFollowTheSoundVolume) {
    auto& manager = *Kelp::Audio::AudioManager::Instance();
    manager.SetGlobalSoundsVolume(0.5f);
    EXPECT_FLOAT_EQ(Source().volume(), 0.5f);
    // Going back up shows that the source follows each change of the volume, not just the first
    // reduction.
    manager.SetGlobalSoundsVolume(1.0f);
    EXPECT_FLOAT_EQ(Source().volume(), 1.0f);
}

} // namespace
