// The game's own sounds: every recipe under assets/audio reads cleanly and synthesises to audible,
// unclipped audio of a sensible length, loops run on without a seam, and every clip plays on the
// null device.

#include "engine/audio/AudioVoice.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// The environment variable wins when it is set; otherwise the assets of the source tree are used,
// their path joined from two literals at compile time.
std::filesystem::path RecipeFolder() {
    const char* assets = std::getenv("ZET_ASSETS_DIR");
    return std::filesystem::path(assets != nullptr ? assets : ZET_SOURCE_DIR "/assets") / "audio";
}

// Loads the library once for the whole suite, since making every clip anew for each test would be
// repeated work. The tests share it and only read from it, so their order does not matter.
class AssetSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Capturing has to begin before the first recipe is read, or early complaints would be
        // missed.
        engine::CaptureLogSink::Scope log;
        s_library = new engine::ClipLibrary();
        s_loaded = s_library->LoadDirectory(RecipeFolder());
        // Fetches every clip while the log is still captured, so that a complaint raised in making
        // one is counted along with those from reading the recipes.
        for (const std::string& name : s_library->Names()) {
            s_library->Get(name);
        }
        // The capture ends with this function, so the count is kept for the test that checks it.
        // Warnings weigh as much as errors.
        s_errorsWhileLoading = log->Count(engine::LogLevel::Error) + log->Count(engine::LogLevel::Warning);
    }
    static void TearDownTestSuite() {
        delete s_library;
        s_library = nullptr;
    }

    static inline engine::ClipLibrary* s_library = nullptr;
    static inline engine::ClipLibrary::LoadResult s_loaded;
    static inline int s_errorsWhileLoading = 0;
};

TEST_F(AssetSounds, EveryRecipeReadsAndSynthesisesWithoutComplaint) {
    // No failures would also be true of an empty folder; the names below make sure that the
    // recipes were there.
    EXPECT_EQ(s_loaded.failed, 0);
    EXPECT_EQ(s_errorsWhileLoading, 0);
    for (const char* name : {"step", "land", "jump", "slide_loop", "coin", "chest", "explosion", "laser_hum",
                             "shot", "door", "ui_click", "death", "music_home", "music_level"}) {
        EXPECT_TRUE(s_library->Has(name)) << name;
    }
}

TEST_F(AssetSounds, EveryClipIsAudibleUnclippedAndOfASensibleLength) {
    for (const std::string& name : s_library->Names()) {
        const auto clip = s_library->Get(name);
        const bool music = name.starts_with("music_");
        EXPECT_GT(clip->Rms(), 0.02f) << name << " is (nearly) silent";
        // Full scale is 1.0, so a peak below 0.99 shows that the samples stay short of it. The
        // lower bound on the peak catches a clip that is merely too quiet.
        EXPECT_LT(clip->Peak(), 0.99f) << name << " clips";
        EXPECT_GT(clip->Peak(), 0.2f) << name;
        if (music) {
            EXPECT_GE(clip->length(), 8.0f) << name;
            EXPECT_LE(clip->length(), 16.5f) << name;
            EXPECT_EQ(clip->channels(), 2) << name;
        } else {
            EXPECT_GE(clip->length(), 0.03f) << name;
            EXPECT_LE(clip->length(), 2.0f) << name;
        }
    }
}

TEST_F(AssetSounds, LoopsRunFromTheirEndIntoTheirStartWithoutAJump) {
    int loops = 0;
    for (const std::string& name : s_library->Names()) {
        if (!s_library->Recipe(name)->loop) {
            continue;
        }
        ++loops;
        const auto clip = s_library->Get(name);
        const auto samples = clip->samples();
        const auto channels = static_cast<std::size_t>(clip->channels());
        for (std::size_t channel = 0; channel < channels; ++channel) {
            float largestStep = 0.0f;
            // Samples of the channels alternate, so one channel's neighbours lie a whole frame
            // apart. In stereo, channel 1 starts at index 3 and is compared with index 1.
            for (std::size_t i = channel + channels; i < samples.size(); i += channels) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - channels]));
            }
            // The step from the channel's last sample back to its first. With 8 stereo samples,
            // channel 1 compares index 1 with index 7. The limit is the clip's own largest step,
            // so a noisy loop is allowed more than a smooth one.
            const float seam = std::abs(samples[channel] - samples[samples.size() - channels + channel]);
            EXPECT_LE(seam, largestStep) << name << " channel " << channel;
        }
    }
    // Keeps the test from passing when no recipe loops, and has to be raised when a looping recipe
    // is added.
    EXPECT_EQ(loops, 5) << "the slide, the laser hum, the fuse and both music loops";
}

TEST_F(AssetSounds, EveryClipPlaysOnTheNullDevice) {
    engine::CaptureLogSink::Scope log;
    const auto device = engine::AudioDevice::OpenDefault();
    ASSERT_TRUE(device->isOpen());
    engine::AudioVoice voice(device);
    for (const std::string& name : s_library->Names()) {
        voice.SetClip(s_library->Get(name));
        voice.SetLoop(s_library->Recipe(name)->loop);
        voice.Play();
        EXPECT_TRUE(voice.isPlaying()) << name;
        // Stops the clip first, so that the voice can only be playing because of the one-shot that
        // follows.
        voice.Stop();
        voice.PlayOneShot(s_library->Get(name));
        EXPECT_TRUE(voice.isPlaying()) << name;
        voice.Stop();
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

} // namespace
