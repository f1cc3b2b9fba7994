/*
 * Checks how an animation state plays, queues, fades and layers animations on its tracks and which
 * events it raises. SetAnimation replaces what a track plays and AddAnimation queues behind it;
 * Update then moves time on and Apply writes the pose to the skeleton, which Run repeats frame by
 * frame. The fixture's listeners write events into m_log, and TakeLog empties it, so a comparison
 * covers what was raised since the last call. The expected numbers rest on the test skeleton: Wave
 * lasts 1 s with steps at 0.25 s and 0.75 s, Stand lasts 0.5 s.
 */
#include "engine/skeleton/AnimationState.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// An animation state on the test skeleton that writes down every event it raises as "Kind:Animation",
// or "Step:<string payload>" for named events.
class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() {
        m_listening.push_back(
            m_state.OnStart.Add([this](AnimationState&, int, const TrackEntry& e) { Note("Start", e); }));
        m_listening.push_back(
            m_state.OnEnd.Add([this](AnimationState&, int, const TrackEntry& e) { Note("End", e); }));
        m_listening.push_back(m_state.OnComplete.Add(
            [this](AnimationState&, int, const TrackEntry& e) { Note("Complete", e); }));
        m_listening.push_back(
            m_state.OnEvent.Add([this](AnimationState&, int track, const AnimationEvent& event) {
                // Track 0 gets no suffix, while a step on track 1 is logged as "Step:left@1".
                m_log.push_back(event.name() + ":" + event.stringValue +
                                (track != 0 ? "@" + std::to_string(track) : ""));
            }));
    }

    void Note(const char* kind, const TrackEntry& entry) {
        m_log.push_back(std::string(kind) + ":" + entry.animation().name());
    }

    // Advances in frames of `step` seconds.
    void Run(float seconds, float step = 0.05f) {
        // The slack of 1e-4 keeps rounding in the summed steps from adding a frame, so 0.2 s at
        // 0.05 s is four frames. The last frame is not shortened: a step that does not divide the
        // time runs past it.
        for (float done = 0.0f; done < seconds - 1e-4f; done += step) {
            m_state.Update(step);
            m_state.Apply(m_skeleton);
        }
    }

    // Leaves an empty log behind, so some tests call it just to drop the events raised so far.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }
    std::string Current() const {
        const TrackEntry* entry = m_state.GetCurrent(0);
        return entry != nullptr ? entry->animation().name() : "";
    }

    // The order of these members matters: the mixes are built from m_data and the state from
    // m_mixes, and initialisation follows declaration order.
    std::shared_ptr<SkeletonData> m_data = test::LoadTestSkeleton();
    std::shared_ptr<AnimationStateData> m_mixes = std::make_shared<AnimationStateData>(m_data);
    AnimationState m_state{m_mixes};
    Skeleton m_skeleton{m_data};
    std::vector<std::string> m_log;
    // Declared last and so destroyed first, while m_state and the m_log that the listeners write
    // to still exist.
    std::vector<engine::Subscription> m_listening;
};

using Log_ = std::vector<std::string>;

TEST_F(AnimationStateTest, AQueuedAnimationStartsItsDelayAfterThePreviousOneStarted) {
    m_state.SetAnimation(0, "Wave", false);
    const auto queued = m_state.AddAnimation(0, "Stand", true, 0.25f);
    ASSERT_TRUE(queued);
    EXPECT_FLOAT_EQ(queued->delay(), 0.25f);
    EXPECT_EQ(TakeLog(), (Log_{"Start:Wave"}));

    Run(0.2f);
    EXPECT_EQ(Current(), "Wave");
    // Six frames have now reached 0.3 s. Stand was due at 0.25 s, so its own time must be 0.3 -
    // 0.25 = 0.05 s and not zero.
    Run(0.1f);
    EXPECT_EQ(Current(), "Stand");
    EXPECT_EQ(TakeLog(), (Log_{"Step:left", "End:Wave", "Start:Stand"}))
        << "Wave's step at 0.25 comes just before it ends; fading out, it fires no more";
    EXPECT_NEAR(m_state.GetCurrent(0)->trackTime(), 0.05f, 1e-4f)
        << "the frame's time past the switch counts";
}

TEST_F(AnimationStateTest, ADelayOfZeroStartsWhenThePreviousEndsLessTheMix) {
    m_state.SetAnimation(0, "Wave", false);
    EXPECT_FLOAT_EQ(m_state.AddAnimation(0, "Stand", false, 0.0f)->delay(), 0.9f)
        << "1 s less the 0.1 s pair mix";
    EXPECT_FLOAT_EQ(m_state.AddAnimation(0, "Ease", false, 0.0f)->delay(), 0.3f)
        << "0.5 s less the 0.2 s default";
    // A delay of zero or less counts from the previous entry's end, less the mix. The previous
    // entry here is Ease, which lasts 1 s.
    EXPECT_FLOAT_EQ(m_state.AddAnimation(0, "Wave", false, -0.5f)->delay(), 0.3f)
        << "1 s less 0.2 s less 0.5 s";

    m_state.SetAnimation(0, "Stand", true);
    // After 0.6 s Stand is in its second loop of 0.5 s, which ends at 1.0 s. Less the 0.2 s mix
    // from Stand to Wave, the delay is 0.8 s.
    Run(0.6f);
    EXPECT_FLOAT_EQ(m_state.AddAnimation(0, "Wave", false, 0.0f)->delay(), 0.8f)
        << "after a looping entry: the end of the loop it plays now";
}

TEST(AnimationStateData, MixesComeFromTheirPairElseTheDefault) {
    const auto data = test::LoadTestSkeleton();
    AnimationStateData mixes(data);
    const Animation& wave = *data->FindAnimation("Wave");
    const Animation& stand = *data->FindAnimation("Stand");
    EXPECT_FLOAT_EQ(mixes.GetMix(wave, stand), 0.1f) << "the file's pair";
    EXPECT_FLOAT_EQ(mixes.GetMix(stand, wave), 0.2f) << "pairs have a direction; the file's default";

    mixes.SetMix("Stand", "Wave", 0.4f);
    mixes.setDefaultMix(0.0f);
    EXPECT_FLOAT_EQ(mixes.GetMix(stand, wave), 0.4f);
    // Wave to itself has no pair, so it takes the default, which has just been set to 0.
    EXPECT_FLOAT_EQ(mixes.GetMix(wave, wave), 0.0f);

    const CaptureLogSink::Scope capture;
    mixes.SetMix("Stand", "Moonwalk", 1.0f);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "has no animation 'Moonwalk' to set a mix for"));
}

TEST_F(AnimationStateTest, LoopsCompleteEveryCycleSinglePlaysOnce) {
    m_state.SetAnimation(0, "Stand", true);
    TakeLog();
    // Loops of 0.5 s end at 0.5, 1.0 and 1.5 s, so 1.6 s holds three completions.
    Run(1.6f);
    EXPECT_EQ(TakeLog(), (Log_{"Complete:Stand", "Complete:Stand", "Complete:Stand"}));

    // Setting the animation that already plays still ends the old entry and starts a new one. The
    // old loop completes no more while it fades out.
    m_state.SetAnimation(0, "Stand", false);
    Run(1.6f);
    EXPECT_EQ(TakeLog(), (Log_{"End:Stand", "Start:Stand", "Complete:Stand"}));
    EXPECT_NEAR(m_state.GetCurrent(0)->AnimationTime(), 0.5f, 1e-5f) << "holds its last pose";
}

TEST_F(AnimationStateTest, NamedEventsFireOncePerCycleWhateverTheFrameRate) {
    for (const float step : {0.01f, 0.05f, 0.4f}) {
        m_state.SetAnimation(0, "Wave", true);
        TakeLog();
        // Three cycles and 0.2 s stop short of the fourth cycle's step at 0.25 s. Frames of 0.4 s
        // jump over keys, which must fire all the same.
        Run(3.2f, step);
        Log_ expected;
        for (int cycle = 0; cycle < 3; ++cycle) {
            expected.insert(expected.end(), {"Step:left", "Step:right", "Complete:Wave"});
        }
        EXPECT_EQ(TakeLog(), expected) << "frames of " << step << " s";
        // Empties the track, so the next frame length begins without an older Wave to fade from.
        m_state.ClearTracks();
    }
}

TEST_F(AnimationStateTest, AReplacedAnimationFadesOutOverTheMix) {
    m_state.SetAnimation(0, "Wave", true);
    Run(0.25f);
    m_state.SetAnimation(0, "Stand", true);
    const TrackEntry* stand = m_state.GetCurrent(0);
    ASSERT_NE(stand->mixingFrom(), nullptr);
    EXPECT_EQ(stand->mixingFrom()->animation().name(), "Wave");
    EXPECT_FLOAT_EQ(stand->mixDuration(), 0.1f) << "the pair's own mix";

    // Wave keeps running while it fades: at 0.3 s it has turned the arm 27 degrees from the setup
    // pose's 90. After 0.05 s of the 0.1 s mix half of that is left, 103.5 degrees. Stand alone
    // would scale the hip to 1.1 at 0.05 s, and half of the way there is 1.05.
    Run(0.05f);
    EXPECT_NEAR(m_skeleton.FindBone("arm")->local().rotation, 90.0f + 27.0f * 0.5f, 1e-3f)
        << "half way between Wave's arm (now at 0.3 s) and the setup pose that Stand leaves it in";
    EXPECT_NEAR(m_skeleton.FindBone("hip")->local().scaleX, 1.05f, 1e-4f) << "half way into Stand's scale";
    Run(0.1f);
    EXPECT_EQ(m_state.GetCurrent(0)->mixingFrom(), nullptr);
    // Run does not reset the skeleton, so Apply itself has to bring back bones that the current
    // animation leaves alone.
    EXPECT_FLOAT_EQ(m_skeleton.FindBone("arm")->local().rotation, 90.0f)
        << "Stand keys no arm: the setup pose";

    m_state.SetAnimation(0, "Wave", false);
    // No Update comes between the two calls, so Wave has played no time at all and the fade starts
    // from Stand instead.
    m_state.SetAnimation(0, "Ease", false);
    EXPECT_EQ(m_state.GetCurrent(0)->mixingFrom()->animation().name(), "Stand")
        << "an entry replaced before its first update is not faded from";
}

TEST_F(AnimationStateTest, ListenersMaySetAnimationsAndTimeScalesMultiply) {
    // This listener changes the track while the state is still raising events for it. The log
    // below fixes the order: the completion first, then the end and the start that the change
    // causes.
    const auto replay = m_state.OnComplete.Add([](AnimationState& state, int track, const TrackEntry& entry) {
        if (entry.animation().name() == "Stand") {
            state.SetAnimation(track, "Wave", false);
        }
    });
    // The entry's scale of 2 times the state's 0.5 gives normal speed, so Stand still plays at
    // 0.45 s and has passed its 0.5 s end by 0.55 s.
    m_state.SetAnimation(0, "Stand", false)->setTimeScale(2.0f);
    m_state.setTimeScale(0.5f);
    Run(0.45f);
    EXPECT_EQ(Current(), "Stand");
    Run(0.1f);
    EXPECT_EQ(Current(), "Wave");
    EXPECT_EQ(TakeLog(), (Log_{"Start:Stand", "Complete:Stand", "End:Stand", "Start:Wave"}));

    const float frozenAt = m_state.GetCurrent(0)->trackTime();
    m_state.setTimeScale(0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(m_state.GetCurrent(0)->trackTime(), frozenAt) << "a time scale of 0 freezes the track";
}

TEST_F(AnimationStateTest, HigherTracksLayerOverLowerOnes) {
    m_state.SetAnimation(0, "Stand", true);
    m_state.SetAnimation(1, "Wave", true);
    // Neither track had an earlier entry, so nothing fades in and both poses have full weight.
    // Wave's step lies exactly at 0.25 s and is already raised, as the end of a frame's time span
    // is included.
    Run(0.25f);
    EXPECT_NEAR(m_skeleton.FindBone("hip")->local().scaleX, 1.5f, 1e-4f) << "track 0 still scales the hip";
    EXPECT_NEAR(m_skeleton.FindBone("arm")->local().rotation, 112.5f, 1e-3f) << "track 1 turns the arm";
    EXPECT_EQ(TakeLog(), (Log_{"Start:Stand", "Start:Wave", "Step:left@1"}));
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreErrorsThatChangeNothing) {
    m_state.SetAnimation(0, "Wave", true);
    const CaptureLogSink::Scope capture;
    EXPECT_FALSE(m_state.SetAnimation(0, "Moonwalk", true));
    EXPECT_FALSE(m_state.AddAnimation(0, "Moonwalk", true, 0.25f));
    EXPECT_FALSE(m_state.SetAnimation(-1, "Wave", true));
    // MAX_TRACKS is itself the first index past the range.
    EXPECT_FALSE(m_state.SetAnimation(AnimationState::MAX_TRACKS, "Wave", true));
    EXPECT_EQ(capture->Count(LogLevel::Error, "has no animation 'Moonwalk'"), 2);
    EXPECT_EQ(capture->Count(LogLevel::Error, "out of range"), 2);
    EXPECT_EQ(Current(), "Wave");
    EXPECT_EQ(m_state.trackCount(), 1);

    // A state built without mixes has no skeleton data to look names up in, and must report that
    // instead of failing on the name.
    AnimationState empty;
    EXPECT_FALSE(empty.SetAnimation(0, "Wave", true));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "has no skeleton data"));
}

} // namespace
} // namespace engine
