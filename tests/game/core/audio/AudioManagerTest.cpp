/*
 * Registers playing sources with the audio manager and checks what it does to their volume and
 * playback. A registration gives back an id, under which GetAudio finds the entry, or null once it
 * is gone. The manager's changes reach the source at once, so the volume and pause checks need no
 * frame; frames are run where an object has to be destroyed or a component has to start. Each test
 * gets a new engine first, then the audio system, then the manager.
 */
#include "game/core/audio/AudioManager.hpp"
#include "game/core/audio/AudioRandomPitch.hpp"
#include "game/core/audio/AudioRegistrer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using engine::AudioSource;
using engine::GameObject;
using Kelp::Audio::AudioManager;
using Kelp::Audio::AudioType;

// An engine whose sources play on the null OpenAL device, and a fresh run for the singletons.
class AudioManagerTest : public ::testing::Test {
protected:
    // The manager is fetched last, when the engine and its audio system exist. A failed assertion
    // here makes googletest skip the test body, so the tests use m_manager without a check.
    void SetUp() override {
        m_engine.emplace();
        m_engine->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioDevice::OpenDefault(),
                                                                  ZET_SOURCE_DIR "/assets/audio"));
        m_manager = AudioManager::Instance();
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override { m_engine.reset(); }

    // A source on its own object, playing a looping clip at `volume`.
    static AudioSource& PlayingSource(float volume, const char* clip = "laser_hum") {
        AudioSource& source = GameObject::Create(clip).AddComponent<AudioSource>();
        source.setClip(engine::AudioSystem::Clip(clip));
        // Looping keeps a clip from ending by itself, so a source that falls silent was stopped or
        // paused by the manager.
        source.setLoop(true);
        source.setVolume(volume);
        source.Play();
        return source;
    }

    std::optional<HeadlessEngine> m_engine;
    AudioManager* m_manager = nullptr;
};

TEST_F(AudioManagerTest, SourcesPlayAtBaseTimesCategoryTimesMasterVolume) {
    AudioSource& music = PlayingSource(0.5f);
    AudioSource& sound = PlayingSource(0.8f);
    AudioSource& ui = PlayingSource(1.0f);
    const int musicId = m_manager->RegisterAudio(music, AudioType::Music);
    m_manager->RegisterAudio(sound, AudioType::Sound);
    m_manager->RegisterAudio(ui, AudioType::UISound);
    EXPECT_TRUE(m_manager->GetAudio(musicId)->Playing());
    EXPECT_FALSE(m_manager->GetAudio(musicId)->Paused());

    struct Step {
        float master, music, sounds, uiSounds;
        float expectMusic, expectSound, expectUi;
    };
    // In the last row music is 0.5 x 0.8 x 0.5 = 0.2, sound 0.8 x 0.25 x 0.5 = 0.1 and UI 1.0 x
    // 0.6 x 0.5 = 0.3.
    const Step steps[] = {
        {1.0f, 0.8f, 1.0f, 1.0f, 0.4f, 0.8f, 1.0f},
        {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.8f, 1.0f}, // music off silences music only
        {1.0f, 0.8f, 1.0f, 1.0f, 0.4f, 0.8f, 1.0f}, // and back: the base volume was kept
        {0.5f, 0.8f, 0.25f, 0.6f, 0.2f, 0.1f, 0.3f},
    };
    for (const Step& step : steps) {
        m_manager->SetGlobalVolume(step.master);
        m_manager->SetGlobalMusicVolume(step.music);
        m_manager->SetGlobalSoundsVolume(step.sounds);
        m_manager->SetGlobalUISoundsVolume(step.uiSounds);
        EXPECT_FLOAT_EQ(music.volume(), step.expectMusic)
            << "master " << step.master << " music " << step.music;
        EXPECT_FLOAT_EQ(sound.volume(), step.expectSound)
            << "master " << step.master << " sounds " << step.sounds;
        EXPECT_FLOAT_EQ(ui.volume(), step.expectUi) << "master " << step.master << " ui " << step.uiSounds;
    }
}

TEST_F(AudioManagerTest, SetVolumeClampsTheBaseVolume) {
    AudioSource& source = PlayingSource(0.5f);
    Kelp::Audio::Audio& audio = *m_manager->GetAudio(m_manager->RegisterAudio(source, AudioType::Sound));
    m_manager->SetGlobalSoundsVolume(0.5f);
    // The base is clamped to 0..1 before the category volume of 0.5 applies: 1.7 counts as 1 and
    // gives 0.5, not 0.85, and -0.2 gives 0.
    const std::pair<float, float> cases[] = {{0.6f, 0.3f}, {1.7f, 0.5f}, {-0.2f, 0.0f}};
    for (const auto& [asked, heard] : cases) {
        audio.SetVolume(asked);
        EXPECT_FLOAT_EQ(source.volume(), heard) << asked;
    }
}

TEST_F(AudioManagerTest, PausingOneCategoryLeavesTheOthersPlaying) {
    AudioSource& music = PlayingSource(1.0f, "music_home");
    AudioSource& sound = PlayingSource(1.0f, "slide_loop");
    const int musicId = m_manager->RegisterAudio(music, AudioType::Music);
    const int soundId = m_manager->RegisterAudio(sound, AudioType::Sound);

    m_manager->PauseAll(AudioType::Sound);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(sound.isPaused());
    EXPECT_TRUE(m_manager->GetAudio(soundId)->Paused());
    EXPECT_FALSE(m_manager->GetAudio(musicId)->Paused());

    m_manager->ResumeAll(AudioType::Sound);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FALSE(m_manager->GetAudio(soundId)->Paused());

    // With no type given the call reaches both categories.
    m_manager->PauseAll();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(sound.isPlaying());
    m_manager->ResumeAll();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(sound.isPlaying());

    m_manager->StopAll(AudioType::Music);
    EXPECT_FALSE(music.isPlaying());
    // Stopping keeps the registration: the id still leads to an entry, whose state is now not
    // playing.
    EXPECT_FALSE(m_manager->GetAudio(musicId)->Playing());
    EXPECT_TRUE(sound.isPlaying());
    m_manager->StopAll();
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_FALSE(m_manager->GetAudio(soundId)->Playing());
}

TEST_F(AudioManagerTest, RegistrationsEndWithTheirSourceOrTheActiveScene) {
    AudioSource& doomed = PlayingSource(1.0f);
    const int doomedId = m_manager->RegisterAudio(doomed, AudioType::Sound);
    const int twiceA = m_manager->RegisterAudio(doomed, AudioType::Sound);
    EXPECT_NE(twiceA, doomedId) << "the same source registered twice has two entries";
    engine::Destroy(doomed.gameObject());
    // The frame completes the destroy; UpdateAudios then drops both entries, as their source is
    // gone.
    m_engine->RunFrame(0.02f);
    m_manager->UpdateAudios();
    EXPECT_EQ(m_manager->GetAudio(doomedId), nullptr);
    EXPECT_EQ(m_manager->GetAudio(twiceA), nullptr);

    // A source that survives the scene change, so a stale registration could still reach it.
    AudioSource& survivor = PlayingSource(0.5f);
    engine::DontDestroyOnLoad(survivor.gameObject());
    const int survivorId = m_manager->RegisterAudio(survivor, AudioType::Music);
    engine::SceneManager::Register("AudioManagerTestScene", [](engine::Scene&) {});
    ASSERT_TRUE(m_engine->scenes().LoadScene("AudioManagerTestScene"));
    // Loading the scene dropped the entry even though its source lives on, with no call to
    // UpdateAudios.
    EXPECT_EQ(m_manager->GetAudio(survivorId), nullptr);
    // A leftover entry would bring the volume down to 0.5 x 0.1 = 0.05.
    m_manager->SetGlobalMusicVolume(0.1f);
    EXPECT_FLOAT_EQ(survivor.volume(), 0.5f);

    // Takes the next id and releases it at once. If freed ids were handed out again, the following
    // registration would get survivorId + 1 and fail the check.
    m_manager->UnregisterAudio(m_manager->RegisterAudio(survivor, AudioType::Music));
    EXPECT_GT(m_manager->RegisterAudio(survivor, AudioType::Music), survivorId + 1) << "ids are never reused";
}

TEST_F(AudioManagerTest, RegistrerRegistersItsSourceWhenTheSceneStarts) {
    m_manager->SetGlobalUISoundsVolume(0.5f);
    GameObject& button = GameObject::Create("Button");
    AudioSource& source = button.AddComponent<AudioSource>();
    // The type can still be set after the component is added, because registration waits for the
    // first frame; until then the volume stays at 1.
    button.AddComponent<Kelp::Audio::AudioRegistrer>().setAudioType(AudioType::UISound);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    m_engine->RunFrame(0.02f);
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    m_manager->SetGlobalUISoundsVolume(0.2f);
    EXPECT_FLOAT_EQ(source.volume(), 0.2f);
}

TEST_F(AudioManagerTest, RandomPitchIsDrawnFromItsRangeAndMissingCompanionsAreReported) {
    // A fixed seed gives the same 20 pitches on each run, so the check on their spread can't fail
    // by chance.
    engine::Random::InitState(7);
    // Both start outside the range, so the first pitch replaces them.
    float lowest = 2.0f, highest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        GameObject& speaker = GameObject::Create("Speaker");
        AudioSource& source = speaker.AddComponent<AudioSource>();
        speaker.AddComponent<Kelp::Audio::AudioRegistrer>();
        speaker.AddComponent<AudioRandomPitch>();
        // No frame is run: the pitch is drawn as the component is added, which is why the source
        // and the registrer come first.
        lowest = std::min(lowest, source.pitch());
        highest = std::max(highest, source.pitch());
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    EXPECT_GT(highest - lowest, 0.1f) << "the pitches spread over the range";
    // Opened after the loop, so both errors come from the lonely object, which has neither
    // companion.
    engine::CaptureLogSink::Scope log;
    GameObject::Create("Lonely").AddComponent<AudioRandomPitch>();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Kelp::Audio::AudioRegistrer"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "engine::AudioSource"));
}

} // namespace
