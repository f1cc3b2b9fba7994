/*
 * Checks how one scene replaces another: at once outside a frame, at the end of a frame when asked
 * for during it, and over several frames in the background. Two small scenes are registered by
 * name, each creating one object. The tests then look at the active scene, at the objects that
 * survive and at the order of the events.
 */
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;

class SceneManagerTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture and its engine exist, so the registrations do not depend
    // on an engine and serve every test of the suite.
    static void SetUpTestSuite() {
        engine::SceneManager::Register("One", [](engine::Scene&) { GameObject::Create("in one"); });
        engine::SceneManager::Register("Two", [](engine::Scene&) { GameObject::Create("in two"); });
    }
    HeadlessEngine m_engine;
    // Refers into m_engine and so has to be declared after it.
    engine::SceneManager& m_scenes = m_engine.scenes();
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneButKeepsSurvivingObjects) {
    m_scenes.LoadScene("One");
    // A Ref tests false once its object is destroyed, which lets the test ask about the object
    // after the swap.
    const engine::Ref<GameObject> first(m_scenes.activeScene().rootObjects().front());
    GameObject& keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    const engine::Ref<GameObject> kept(keeper);
    std::vector<std::string> events;
    // Subscribed after "One" was loaded, so the list holds only the events of the second load.
    const auto unloaded = m_scenes.sceneUnloaded.Add(
        [&events](engine::Scene& scene) { events.push_back("unloaded " + scene.name()); });
    const auto loaded = m_scenes.sceneLoaded.Add(
        [&events](engine::Scene& scene) { events.push_back("loaded " + scene.name()); });
    const auto activated = m_scenes.activeSceneChanged.Add([&events](engine::Scene& from, engine::Scene& to) {
        events.push_back("active " + from.name() + "->" + to.name());
    });

    m_scenes.LoadScene("Two");

    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
    EXPECT_EQ(m_scenes.activeScene().name(), "Two");
    // The old scene is unloaded before the active one changes, and "loaded" comes last, when the
    // new scene is already active.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded One", "active One->Two", "loaded Two"}));
}

TEST_F(SceneManagerTest, LoadDuringAFrameHappensAtItsEnd) {
    struct Loader : engine::Component {
        // The loader belongs to the scene being replaced; swapping right here would destroy it
        // while its own Update runs.
        void Update() override { engine::Engine::Get().scenes().LoadScene("Two"); }
    };
    m_scenes.LoadScene("One");
    GameObject::Create("loader").AddComponent<Loader>();
    m_engine.RunFrame(0.02f);
    EXPECT_EQ(m_scenes.activeScene().name(), "Two");
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressThenSwaps) {
    m_scenes.LoadScene("One");
    const auto load = m_scenes.LoadSceneAsync("Two");
    ASSERT_TRUE(load);
    float last = load->progress();
    EXPECT_EQ(last, 0.0f);
    int frames = 0;
    // The limit of 20 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!load->isDone() && frames < 20) {
        m_engine.RunFrame(0.02f);
        EXPECT_GE(load->progress(), last);
        last = load->progress();
        ++frames;
    }
    EXPECT_TRUE(load->isDone());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(m_scenes.activeScene().name(), "Two");
}

TEST_F(SceneManagerTest, UnknownSceneIsAClearError) {
    engine::CaptureLogSink::Scope capture;
    EXPECT_FALSE(m_scenes.LoadScene("Nowhere"));
    EXPECT_EQ(m_scenes.LoadSceneAsync("Nowhere"), nullptr);
    // One error from each of the two calls, which report failure differently: false and a null
    // pointer.
    EXPECT_EQ(capture->Count(engine::LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"), 2);
}

} // namespace
