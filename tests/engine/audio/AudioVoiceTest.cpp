/*
 * Drives AudioVoice directly on a device, without the engine. Most tests share a fixture that
 * opens the default device, play generated tones and follow the voice through playing, paused and
 * stopped. Mixing runs in real time on another thread, so progress is waited for and not assumed.
 * The rest cover devices that make no sound: one silent by choice, a second one in the same
 * process and one that fails to open.
 */
#include "engine/audio/AudioVoice.hpp"
#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <thread>

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioVoice;

// Makes a 440 Hz tone at half of full scale. The length is cut to whole frames before it is
// multiplied by the channels, so every channel gets equally many samples: 0.05 s gives 1102
// frames, which is 2204 samples in stereo.
std::shared_ptr<const AudioClip> Tone(float seconds, int channels = 1) {
    constexpr int RATE = 22050;
    std::vector<float> samples(static_cast<std::size_t>(seconds * RATE) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * static_cast<float>(
                                std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / RATE));
    }
    return AudioClip::FromFloat("tone", channels, RATE, std::move(samples));
}

// Waits for the device's mixer (which runs in real time on its own thread) to reach a state;
// generous, so a slow machine only makes the test slower, never failing.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The null driver: a real OpenAL device that mixes in real time into nothing.
class NullDevice : public ::testing::Test {
protected:
    // Declared before the device so that it is built first and catches what opening the device
    // logs. Swapping the two would leave the test for a clean opening with nothing to see.
    engine::CaptureLogSink::Scope m_log;
    std::shared_ptr<AudioDevice> m_device = AudioDevice::OpenDefault();
};

TEST_F(NullDevice, OpensWithoutErrors) {
    EXPECT_TRUE(m_device->isOpen());
    EXPECT_EQ(m_log->Count(engine::LogLevel::Error), 0);
}

TEST_F(NullDevice, PlayPauseResumeStopMoveThroughTheirStates) {
    AudioVoice voice(m_device);
    voice.SetClip(Tone(3.0f));
    voice.Pause();
    EXPECT_FALSE(voice.isPaused()) << "a stopped voice has nothing to pause";

    voice.Play();
    EXPECT_TRUE(voice.isPlaying());
    // Lets the clip get past 0.2 s, so that the place where it pauses is clearly later than the
    // start and the later comparison can tell a restart from a continuation.
    ASSERT_TRUE(Eventually([&] { return voice.time() > 0.2f; }));
    voice.Pause();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(voice.isPaused());
    const float pausedAt = voice.time();
    // Long enough for a clip that was still running to move on measurably.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FLOAT_EQ(voice.time(), pausedAt) << "a paused voice holds its place";

    voice.Resume();
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FALSE(voice.isPaused());
    EXPECT_GE(voice.time(), pausedAt) << "resume continues where pause left off";

    voice.Pause();
    // Play on a paused voice goes back to the start, where Resume would carry on. The position is
    // read at once, well before the clip could again reach the place of the pause.
    voice.Play();
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_LT(voice.time(), pausedAt) << "play after pause starts the clip over";

    voice.Stop();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_FALSE(voice.isPaused());
    voice.Resume();
    EXPECT_FALSE(voice.isPlaying()) << "resume does not restart a stopped voice";
    EXPECT_EQ(m_log->Count(engine::LogLevel::Error), 0);
}

TEST_F(NullDevice, AClipEndsByItselfUnlessItLoops) {
    AudioVoice once(m_device);
    once.SetClip(Tone(0.05f));
    once.Play();
    EXPECT_TRUE(Eventually([&] { return !once.isPlaying(); }));

    AudioVoice looping(m_device);
    looping.SetClip(Tone(0.05f, 2));
    looping.SetLoop(true);
    looping.Play();
    // Three times the clip's length, so a voice that ignored the loop setting would have stopped
    // by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(NullDevice, OneShotsPlayOverTheClipAndFollowTheVoice) {
    AudioVoice voice(m_device);
    const auto shot = Tone(2.0f);
    voice.PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(voice.isPlaying()) << "a one-shot needs no clip of the voice";
    voice.Pause();
    EXPECT_FALSE(voice.isPlaying());
    voice.Resume();
    EXPECT_TRUE(voice.isPlaying());
    // Stop ends the one-shots as well as the voice's own clip.
    voice.Stop();
    EXPECT_FALSE(voice.isPlaying());

    // Three more than the limit. The tone lasts 2 s, so the earlier ones are still sounding when
    // the later ones need room.
    for (std::size_t i = 0; i < AudioVoice::MAX_ONE_SHOTS + 3; ++i) {
        voice.PlayOneShot(shot);
    }
    EXPECT_TRUE(voice.isPlaying()) << "past the limit the oldest one-shot makes room";
    voice.Stop();
    voice.Update();
    EXPECT_EQ(m_log->Count(engine::LogLevel::Error), 0);
}

TEST_F(NullDevice, VolumeAndPitchAreKeptInRange) {
    AudioVoice voice(m_device);
    const std::tuple<float, float, float, float> cases[] = {
        // volume asked, kept; pitch asked, kept
        {0.4f, 0.4f, 1.5f, 1.5f},
        {1.7f, 1.0f, 0.0f, AudioVoice::MIN_PITCH},
        {-0.2f, 0.0f, 9.0f, AudioVoice::MAX_PITCH},
    };
    // The first row lies within range and stays as asked. The others pass an end: volume 1.7
    // becomes 1 and -0.2 becomes 0, while pitch 0 is raised to the minimum and 9 lowered to the
    // maximum.
    for (const auto& [volume, keptVolume, pitch, keptPitch] : cases) {
        voice.SetVolume(volume);
        voice.SetPitch(pitch);
        EXPECT_FLOAT_EQ(voice.volume(), keptVolume);
        EXPECT_FLOAT_EQ(voice.pitch(), keptPitch);
    }
}

// Settings are remembered although nothing sounds, so callers can use a voice the same way with or
// without a device.
TEST(SilentDevice, AcceptsEveryCallAndPlaysNothing) {
    engine::CaptureLogSink::Scope log;
    AudioVoice voice(AudioDevice::Silent());
    voice.SetClip(Tone(0.5f));
    voice.SetLoop(true);
    voice.SetVolume(0.3f);
    voice.Play();
    voice.PlayOneShot(Tone(0.1f));
    EXPECT_FALSE(voice.isPlaying());
    voice.Pause();
    voice.Resume();
    voice.Stop();
    voice.Update();
    EXPECT_FLOAT_EQ(voice.volume(), 0.3f);
    EXPECT_TRUE(voice.loop());
    EXPECT_EQ(voice.time(), 0.0f);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(NullDevice, ASecondDeviceInTheProcessIsSilentWithAnError) {
    // The fixture already holds the open device. The second call still returns an object, only a
    // closed one, so a voice can be built on it without a check for null.
    const auto second = AudioDevice::OpenDefault();
    EXPECT_FALSE(second->isOpen());
    EXPECT_TRUE(m_log->Contains(engine::LogLevel::Error, "already open"));
    AudioVoice voice(second);
    voice.SetClip(Tone(0.2f));
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_TRUE(m_device->isOpen()) << "the first device is untouched";
}

// A driver that does not exist: the device fails to open, which is logged, and the voice is silent.
// Runs in a fresh process, because OpenAL reads its driver list once per process.
TEST(FailedDevice, IsALoggedErrorAndASilentDeviceNeverACrash) {
    // In this style GoogleTest starts the test program again for the child instead of only
    // forking, so the driver list has not yet been read when the variable is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if the device stayed closed, the voice silent and the error was
    // logged; a crash ends it by a signal and fails the test. The changed variable goes away with
    // the child.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            engine::CaptureLogSink::Scope log;
            const auto device = AudioDevice::OpenDefault();
            AudioVoice voice(device);
            voice.SetClip(Tone(0.2f));
            voice.Play();
            const bool silent = !device->isOpen() && !voice.isPlaying();
            std::exit(silent && log->Contains(engine::LogLevel::Error, "could not be opened") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
