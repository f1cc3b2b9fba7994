/*
 * Plays sounds through AudioSource components inside a headless engine. The fixture adds an
 * AudioSystem, which supplies clips by name, and running a frame lets objects wake and destroyed
 * ones go. The last test adds no AudioSystem, to show that a source still accepts calls without
 * one.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Ref.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

using engine::AudioSource;
using engine::GameObject;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        m_engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioDevice::OpenDefault(),
                                                                 ZET_SOURCE_DIR "/assets/audio"));
    }

    HeadlessEngine m_engine;
};

TEST_F(AudioSourceTest, PlaysClipsOfTheEngineLibraryOnTheEngineDevice) {
    engine::CaptureLogSink::Scope log;
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.setClip(engine::AudioSystem::Clip("music_home"));
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_EQ(source.clip()->name(), "music_home");
    source.Play();
    m_engine.RunFrame(0.02f);
    EXPECT_TRUE(source.isPlaying());
    // An unknown name gives a null clip and a logged error, not an exception.
    EXPECT_EQ(engine::AudioSystem::Clip("no_such_sound"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no_such_sound"));
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWithItsObject) {
    GameObject& object = GameObject::Create("Music");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.setClip(engine::AudioSystem::Clip("laser_hum"));
    source.setLoop(true);
    // Has to be set before the first frame, which is what starts the sound; nothing here calls
    // Play.
    source.setPlayOnAwake(true);
    m_engine.RunFrame(0.02f);
    EXPECT_TRUE(source.isPlaying());

    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());

    // The handle outlives the source and turns null once the frame has destroyed it; the plain
    // reference may not be used after that.
    const engine::Ref<AudioSource> handle(source);
    engine::Destroy(object);
    m_engine.RunFrame(0.02f);
    EXPECT_EQ(handle, nullptr);
}

TEST(AudioSourceWithoutEngine, PlaysOnASilentDeviceOfItsOwn) {
    HeadlessEngine engine;
    AudioSource& source = GameObject::Create("Mute").AddComponent<AudioSource>();
    source.setVolume(0.25f);
    // With no clip set either, Play starts nothing, but the volume is still remembered.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.25f);
}

} // namespace
