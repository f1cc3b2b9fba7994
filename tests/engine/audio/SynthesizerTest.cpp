#include "engine/audio/Synthesizer.hpp"
#include "engine/audio/Envelope.hpp"
#include "engine/audio/RecipeReader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::shared_ptr<const engine::AudioClip> Render(const char* json) {
    const engine::RecipeReader reader("test", json);
    EXPECT_TRUE(reader.errors().empty()) << reader.errors().front();
    return engine::Synthesizer::Render(*reader.recipe());
}

// The largest jump between neighbouring frames of channel 0, including the jump from the last
// frame back to the first when the clip loops.
float LargestStep(const engine::AudioClip& clip, bool acrossLoop) {
    const auto samples = clip.samples();
    const auto channels = static_cast<std::size_t>(clip.channels());
    float largest = 0.0f;
    for (std::size_t i = channels; i < samples.size(); i += channels) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    }
    if (acrossLoop) {
        largest = std::max(largest, std::abs(samples.front() - samples[samples.size() - channels]));
    }
    return largest;
}

TEST(Envelope, RisesDecaysSustainsAndReleases) {
    const engine::Envelope envelope{0.1f, 0.2f, 0.5f, 0.4f};
    const std::tuple<float, float, float> cases[] = {
        // t, gate, level
        {-0.1f, 1.0f, 0.0f},
        {0.0f, 1.0f, 0.0f},
        {0.05f, 1.0f, 0.5f},
        {0.1f, 1.0f, 1.0f},
        {0.2f, 1.0f, 0.625f},
        {0.3f, 1.0f, 0.5f},
        {0.9f, 1.0f, 0.5f},
        {1.2f, 1.0f, 0.125f},
        {1.4f, 1.0f, 0.0f},
        {2.0f, 1.0f, 0.0f},
        // a gate closing during the attack releases from the level reached
        {0.05f, 0.05f, 0.5f},
        {0.25f, 0.05f, 0.125f},
    };
    for (const auto& [t, gate, level] : cases) {
        EXPECT_NEAR(envelope.LevelAt(t, gate), level, 1e-5f) << "t=" << t << " gate=" << gate;
    }
    EXPECT_FLOAT_EQ(envelope.Length(1.0f), 1.4f);
}

TEST(Synthesizer, ScalesTheMixToThePeakHoweverLoudTheLayers) {
    const auto clip = Render(R"({"peak": 0.7, "layers": [
        {"wave": "square", "frequency": 220, "volume": 4, "duration": 0.2},
        {"wave": "saw", "frequency": 330, "volume": 4, "duration": 0.2},
        {"wave": "noise", "volume": 4, "duration": 0.2} ]})");
    EXPECT_NEAR(clip->Peak(), 0.7f, 1e-4f);
    EXPECT_GT(clip->Rms(), 0.1f);
}

TEST(Synthesizer, AOneShotLastsUntilItsLongestLayerHasFadedOut) {
    const auto clip = Render(R"({"sampleRate": 8000, "layers": [
        {"wave": "sine", "duration": 0.2, "envelope": {"release": 0.1}},
        {"wave": "sine", "start": 0.4, "duration": 0.05, "envelope": {"release": 0.05}} ]})");
    EXPECT_EQ(clip->frameCount(), 4000u);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 8000);
    // Silent between the end of the first layer (0.3 s) and the start of the second (0.4 s).
    const auto gap = clip->samples().subspan(2410, 780);
    EXPECT_TRUE(std::all_of(gap.begin(), gap.end(), [](float s) { return s == 0.0f; }));
}

TEST(Synthesizer, TheSameRecipeRendersTheSameSamplesAndTheSeedChangesNoise) {
    const char* recipe = R"({"seed": 5, "layers": [{"wave": "noise", "frequency": 3000, "duration": 0.1}]})";
    const auto first = Render(recipe);
    const auto again = Render(recipe);
    const auto reseeded =
        Render(R"({"seed": 6, "layers": [{"wave": "noise", "frequency": 3000, "duration": 0.1}]})");
    EXPECT_TRUE(std::ranges::equal(first->samples(), again->samples()));
    EXPECT_FALSE(std::ranges::equal(first->samples(), reseeded->samples()));
}

// A whole-loop tone at a frequency that does not fit the loop a whole number of times, and noise:
// both must run from the last frame into the first without a jump larger than within the clip.
TEST(Synthesizer, ALoopRunsFromItsEndIntoItsStartWithoutASeam) {
    const auto clip = Render(R"({"loop": true, "duration": 0.5, "layers": [
        {"wave": "sine", "frequency": 441.3, "volume": 0.5, "vibrato": {"rate": 4.3, "depth": 0.5}},
        {"wave": "noise", "volume": 0.3, "filter": {"type": "lowpass", "cutoff": 800}} ]})");
    EXPECT_EQ(clip->frameCount(), 22050u);
    const auto samples = clip->samples();
    const float seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, LargestStep(*clip, false));
    EXPECT_LT(LargestStep(*clip, true), 0.15f) << "a soft tone and dull noise never jump far";
}

TEST(Synthesizer, NoteTailsPastTheEndOfALoopSoundAtItsStart) {
    // Four steps of 0.125 s; the only note starts on the last step and rings on for a second.
    const auto clip = Render(R"({"loop": true, "tempo": 120, "stepsPerBeat": 4, "sampleRate": 8000,
        "instruments": {"bell": {"wave": "sine", "envelope": {"attack": 0.001, "decay": 0.05, "sustain": 0.8, "release": 1}}},
        "tracks": [{"instrument": "bell", "pattern": ". . . A3"}]})");
    ASSERT_EQ(clip->frameCount(), 4000u);
    const auto start = clip->samples().subspan(0, 3000);
    EXPECT_GT(*std::max_element(start.begin(), start.end()), 0.1f) << "the tail is folded onto the start";
    EXPECT_LE(LargestStep(*clip, true), 0.3f);
}

TEST(Synthesizer, StereoTracksArePannedAndNotesStartOnTheirSteps) {
    const auto clip = Render(R"({"channels": 2, "tempo": 60, "stepsPerBeat": 1, "sampleRate": 8000,
        "instruments": {"beep": {"wave": "square", "envelope": {"attack": 0.001}}},
        "tracks": [{"instrument": "beep", "pan": 1, "pattern": ". C5"}]})");
    EXPECT_EQ(clip->channels(), 2);
    const auto samples = clip->samples();
    float left = 0.0f, right = 0.0f, beforeStep = 0.0f;
    for (std::size_t frame = 0; frame < clip->frameCount(); ++frame) {
        left = std::max(left, std::abs(samples[frame * 2]));
        right = std::max(right, std::abs(samples[frame * 2 + 1]));
        if (frame < 8000) {
            beforeStep = std::max(beforeStep, std::abs(samples[frame * 2 + 1]));
        }
    }
    EXPECT_EQ(left, 0.0f);
    EXPECT_GT(right, 0.5f);
    EXPECT_EQ(beforeStep, 0.0f) << "the note waits for the second step, one second in";
}

} // namespace
