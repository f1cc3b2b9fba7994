#include "game/ui/widgets/Rotator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/TweenSystem.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Rotator, TurnsOnRealTimeWhileTheGameIsPaused) {
    HeadlessEngine engine;
    engine::InstallTweens(engine);
    engine::GameObject& spinner = engine::GameObject::Create("Spinner");
    spinner.AddComponent<Rotator>();
    engine::Time::setTimeScale(0.0f);
    for (int i = 0; i < 126; ++i) { // the tween starts in the first frame and counts from the next
        engine.RunFrame(0.02f);
    }
    EXPECT_NEAR(spinner.transform().localRotation(), -0.5f * 359.0f, 0.5f);
}

} // namespace
