#pragma once
// A headless engine with the tween system and an object to animate.

#include "engine/core/Engine.hpp"
#include "engine/tween/TweenSystem.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {

class TweenFixture : public ::testing::Test {
protected:
    // Exact in binary, and below the longest step of game time the engine allows in one frame.
    static constexpr float STEP = 0.0625f;

    void Frames(int count, float delta = STEP) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(delta);
        }
    }
    // The first frame, in which the tweens made so far start.
    void Start() { Frames(1); }
    void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds / STEP))); }
    float X() const { return m_object.transform().localPosition().x; }

    HeadlessEngine m_engine;
    TweenSystem& m_tweens = InstallTweens(m_engine);
    GameObject& m_object = GameObject::Create("animated");
};

} // namespace engine
