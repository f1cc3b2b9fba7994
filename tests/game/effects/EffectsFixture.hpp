#pragma once
// A headless game for one effects test: its own data folder (so its own saved settings), a fresh run
// of the persistent singletons, the context template and an audio device with the game's sounds.

#include "tests/support/HeadlessEngine.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

#include <memory>

class EffectsFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    EffectsFixture() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        // The null driver's device really plays, so tests can tell whether a sound started.
        m_engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioDevice::OpenDefault(),
                                                                 ZET_SOURCE_DIR "/assets/audio"));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }

    // A plain white square of one world unit, made in memory.
    static std::shared_ptr<const engine::Sprite> Square() {
        return engine::Sprite::Create("square",
                                      engine::Texture::Create(engine::Image(16, 16, {255, 255, 255, 255})),
                                      {0.5f, 0.5f}, 16.0f);
    }

    HeadlessEngine m_engine;
};
