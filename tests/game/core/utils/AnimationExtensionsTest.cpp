#include "tests/support/HeadlessEngine.hpp"

#include "game/core/utils/AnimationExtensions.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Time.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// A clip player that records what the routine asks of it.
class TestClip : public LegacyAnimation {
public:
    std::optional<Clip> FindClip(std::string_view clipName) const override {
        const auto found = m_clips.find(std::string(clipName));
        return found != m_clips.end() ? std::optional<Clip>(found->second) : std::nullopt;
    }
    void Play(std::string_view clipName) override { m_played.emplace_back(clipName); }
    // Only stores the position; it enters the record when Sample is called, so the routine has to
    // set the time first and sample afterwards.
    void SetNormalizedTime(std::string_view /*clipName*/, float normalizedTime) override {
        m_pendingTime = normalizedTime;
    }
    void Sample() override {
        m_samples.push_back(m_pendingTime);
        m_sampleFrames.push_back(engine::Time::frameCount());
    }

    // The values are the length in seconds and whether the clip loops.
    std::map<std::string, Clip> m_clips{{"Wave", {0.25f, false}}, {"Spin", {0.15f, true}}};
    std::vector<std::string> m_played;
    std::vector<float> m_samples;
    std::vector<long long> m_sampleFrames;

private:
    // A negative start value would show up in the samples if the routine sampled before setting a
    // time.
    float m_pendingTime = -1.0f;
};

class AnimationExtensionsTest : public ::testing::Test {
protected:
    AnimationExtensionsTest() : m_clip(GameObject::Create("window").AddComponent<TestClip>()) {}

    void Start(const std::string& clipName, bool useTimeScale) {
        m_clip.StartRoutine("play", AnimationExtensions::Play(m_clip, clipName, useTimeScale, [this] {
                                m_completedFrames.push_back(engine::Time::frameCount());
                            }));
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(0.1f);
        }
    }

    // Must stay above m_clip: members are initialised in this order, and creating the clip's
    // object needs the engine.
    HeadlessEngine m_engine;
    TestClip& m_clip;
    std::vector<long long> m_completedFrames;
};

TEST_F(AnimationExtensionsTest, PlaysOnRealTimeWhileTheGameIsFrozenAndCompletesAFrameAfterTheLastSample) {
    engine::Time::setTimeScale(0.0f);
    Start("Wave", false);
    // Four samples and the completion need fewer than six frames; the spare ones show that the
    // callback does not come twice.
    RunFrames(6);

    EXPECT_EQ(m_clip.m_played, std::vector<std::string>{"Wave"});
    // 0.1 s of real time a frame against a clip of 0.25 s: 0, 0.1, 0.2, then 0.3 s, past its end.
    ASSERT_EQ(m_clip.m_samples.size(), 4u);
    // Positions are time divided by length, 0.1 / 0.25 = 0.4 and so on; the last, 0.3 / 0.25 =
    // 1.2, is not cut to 1.
    const float expected[]{0.0f, 0.4f, 0.8f, 1.2f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(m_clip.m_samples[i], expected[i], 1e-4f) << i;
    }
    ASSERT_EQ(m_completedFrames.size(), 1u);
    EXPECT_EQ(m_completedFrames[0], m_clip.m_sampleFrames.back() + 1);
    EXPECT_FALSE(m_clip.IsRoutineRunning("play"));
}

TEST_F(AnimationExtensionsTest, ALoopingClipStartsOverAndNeverCompletes) {
    Start("Spin", false);
    // Five frames give six samples, since the first is taken as the routine starts.
    RunFrames(5);

    // 0, 0.1, then 0.2 s reaches the end of 0.15 s and starts over: 0.1, 0.2 again.
    ASSERT_EQ(m_clip.m_samples.size(), 6u);
    // After the end is passed, time restarts from 0 and the next frame adds its 0.1 s before
    // sampling. So 0 is not sampled again, and the 0.05 s beyond the end is not carried over.
    const float expected[]{0.0f, 0.1f / 0.15f, 0.2f / 0.15f, 0.1f / 0.15f, 0.2f / 0.15f, 0.1f / 0.15f};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(m_clip.m_samples[i], expected[i], 1e-4f) << i;
    }
    EXPECT_TRUE(m_completedFrames.empty());
    EXPECT_TRUE(m_clip.IsRoutineRunning("play"));
}

TEST_F(AnimationExtensionsTest, OnGameTimeItOnlyStartsTheClip) {
    Start("Wave", true);
    // 0.4 s is longer than the clip, yet no completion is reported in this mode.
    RunFrames(4);

    EXPECT_EQ(m_clip.m_played, std::vector<std::string>{"Wave"});
    EXPECT_TRUE(m_clip.m_samples.empty());
    EXPECT_TRUE(m_completedFrames.empty());
}

TEST_F(AnimationExtensionsTest, AnUnknownClipIsAnErrorAndPlaysNothing) {
    const engine::CaptureLogSink::Scope log;
    Start("Bow", false);
    RunFrames(2);

    EXPECT_TRUE(m_clip.m_played.empty());
    EXPECT_TRUE(m_completedFrames.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no clip 'Bow'"));
}

} // namespace
