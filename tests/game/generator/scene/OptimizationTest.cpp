/*
 * Checks that objects far from a core go to sleep and wake again when it comes near. Each test
 * places handlers along the x axis, runs frames, and then looks at whether their objects are
 * active. The fixture also turns the recorded events into strings such as "off far", which lets a
 * test see the order of the switches and that no others happened. Distances change by moving the
 * core, while the handlers stay where they were created.
 */
#include "game/generator/scene/OptimizationCore.hpp"
#include "game/generator/scene/OptimizationHandler.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Subscription.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A headless scene at 50 frames a second (one physics step each), the core at the origin, and the
// "optimization" events it records.
class Optimization : public ::testing::Test {
protected:
    Optimization() {
        m_events = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            if (event["type"] == "optimization") {
                m_seen.push_back(event["event"].get<std::string>() + " " +
                                 event["object"].get<std::string>());
            }
        });
    }

    OptimizationCore& AddCore() {
        return engine::GameObject::Create("Core").AddComponent<OptimizationCore>();
    }
    static OptimizationHandler& AddHandler(const std::string& name, float x) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().setPosition({x, 0.0f, 0.0f});
        return object.AddComponent<OptimizationHandler>();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, since a product just under a whole number would
        // otherwise lose one: 0.1 s gives 5 frames, 2.9 s gives 145.
        for (int frame = 0; frame < static_cast<int>(seconds * 50.0f + 0.5f); ++frame) {
            m_engine.RunFrame(0.02f);
        }
    }

    HeadlessEngine m_engine;
    std::vector<std::string> m_seen;
    // Declared after m_seen and so destroyed before it, because the callback it stands for writes
    // to m_seen.
    engine::Subscription m_events;
};

} // namespace

// The range is 15 and its edge counts as outside: 14.9 stays awake, exactly 15.0 sleeps.
TEST_F(Optimization, AnObjectInRangeStaysAwakeAndOneAtTheRangeSleepsAfterTheDelay) {
    OptimizationCore& core = AddCore();
    OptimizationHandler& near = AddHandler("near", 14.9f);
    OptimizationHandler& far = AddHandler("far", 15.0f);
    Seconds(0.1f);
    EXPECT_EQ(core.handlers().size(), 2u);
    // Never in range, the far one had no delay to wait out.
    EXPECT_FALSE(far.gameObject().activeSelf());
    EXPECT_TRUE(near.gameObject().activeSelf());
    // Longer than the three-second delay, so the near object is still awake only because being in
    // range keeps renewing its countdown.
    Seconds(5.0f);
    EXPECT_TRUE(near.gameObject().activeSelf());
    EXPECT_EQ(m_seen, (std::vector<std::string>{"off far"}));

    // Leaving the range: awake for three more seconds, then asleep.
    core.transform().setPosition({-1.0f, 0.0f, 0.0f});
    // The near object is now 15.9 away. 2.9 s ends just short of the delay and the next 0.2 s
    // passes it, so the test does not hang on the exact frame.
    Seconds(2.9f);
    EXPECT_TRUE(near.gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(near.gameObject().activeSelf());
    EXPECT_EQ(m_seen.back(), "off near");
}

TEST_F(Optimization, ASleepingObjectWakesInTheFirstStepInRangeWithAFreshDelay) {
    OptimizationCore& core = AddCore();
    OptimizationHandler& handler = AddHandler("enemy", 40.0f);
    Seconds(0.1f);
    ASSERT_FALSE(handler.gameObject().activeSelf());
    core.transform().setPosition({30.0f, 0.0f, 0.0f});
    // A single frame: the core is now 10 away, and that one step both wakes the object and takes
    // 0.02 s off the new delay, leaving 2.98.
    Seconds(0.02f);
    EXPECT_TRUE(handler.gameObject().activeSelf());
    EXPECT_NEAR(handler.currentTime(), 3.0f - 0.02f, 1e-4f);
    EXPECT_EQ(m_seen, (std::vector<std::string>{"off enemy", "on enemy"}));
}

TEST_F(Optimization, AHandlerWithoutACoreLeavesItsObjectAwakeAndADestroyedHandlerLeavesTheCore) {
    OptimizationHandler& alone = AddHandler("alone", 100.0f);
    Seconds(1.0f);
    EXPECT_TRUE(alone.gameObject().activeSelf());
    EXPECT_TRUE(m_seen.empty());

    OptimizationCore& core = AddCore();
    OptimizationHandler& handler = AddHandler("enemy", 1.0f);
    Seconds(0.1f);
    // The handler made before the core existed does not join it later, so the list holds one entry
    // although two handlers are in the scene.
    ASSERT_EQ(core.handlers().size(), 1u);
    engine::Destroy(handler.gameObject());
    Seconds(0.1f);
    EXPECT_TRUE(core.handlers().empty());
    engine::Destroy(core.gameObject());
    Seconds(0.1f);
    EXPECT_EQ(OptimizationCore::SceneInstance(), nullptr);
}
