/*
 * Checks the effects played at a death: a blood burst, a puff without blood and a sound. Each test
 * makes the effects object from its registered template and reaches it through SceneInstance, then
 * calls PlayBlood and steps frames before reading the particles and the audio source. The blood
 * setting lives in the shared Context data, so the test that depends on it writes it before making
 * the object.
 */
#include "EffectsFixture.hpp"

#include "game/effects/SceneEffects.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {

class SceneEffectsTest : public EffectsFixture {
protected:
    SceneEffectsTest() { SceneEffects::RegisterTemplate(); }

    // Changes a copy and writes it back whole, so the other settings keep their values.
    static void SetBloodSetting(bool on) {
        Settings settings = Context::Data().Settings();
        settings.m_blood = on;
        Context::Data().SetSettings(settings);
    }
};

TEST_F(SceneEffectsTest, TheTemplateMakesTheSceneInstanceWithItsParticlesAndTheDeathSound) {
    engine::GameObject* object = engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
    ASSERT_NE(object, nullptr);
    SceneEffects* effects = SceneEffects::SceneInstance();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(&effects->gameObject(), object);
    ASSERT_TRUE(effects->m_bloodParticle);
    ASSERT_TRUE(effects->m_noBloodParticle);
    ASSERT_TRUE(effects->m_bloodSource);
    EXPECT_EQ(effects->m_bloodSource->clip(), engine::AudioSystem::Clip(SceneEffects::DEATH_CLIP));
    // The comparison above would also hold if the clip failed to load and both sides were null;
    // this rules that out.
    EXPECT_NE(effects->m_bloodSource->clip(), nullptr);
    Frames(5); // nothing plays by itself
    EXPECT_FALSE(effects->m_bloodParticle->isAlive());
    EXPECT_FALSE(effects->m_noBloodParticle->isAlive());
    EXPECT_FALSE(effects->m_bloodSource->isPlaying());
}

// The sound and the no-blood puff play at every death; the blood only with the setting on.
TEST_F(SceneEffectsTest, TheBloodSettingChoosesTheEffectAndTheSoundAlwaysPlays) {
    // Each pass makes its own effects object and destroys it at the end, so no particles left from
    // the pass with blood can be counted in the pass without.
    for (const bool blood : {true, false}) {
        SCOPED_TRACE(blood);
        SetBloodSetting(blood);
        engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
        SceneEffects& effects = *SceneEffects::SceneInstance();
        const engine::Vector3 death{6.0f, -2.0f, 0.0f};
        effects.PlayBlood(death);
        Frames(1);

        EXPECT_TRUE(effects.m_bloodSource->isPlaying());
        EXPECT_EQ(effects.m_bloodSource->transform().position(), death);
        // The pitch is picked from a range, so the test checks the bounds and not one value.
        EXPECT_GE(effects.m_bloodSource->pitch(), effects.m_pitch.m_start);
        EXPECT_LE(effects.m_bloodSource->pitch(), effects.m_pitch.m_end);

        EXPECT_EQ(effects.m_noBloodParticle->transform().position(), death);
        EXPECT_GT(effects.m_noBloodParticle->particleCount(), 0);
        EXPECT_EQ(effects.m_bloodParticle->particleCount() > 0, blood);
        if (blood) {
            // Checked only with the setting on.
            EXPECT_EQ(effects.m_bloodParticle->transform().position(), death);
        }
        engine::Destroy(effects.gameObject());
        // Lets the destruction finish before the next pass asks for the scene's instance.
        Frames(1);
    }
}

// The particles stay in the world, so a second death elsewhere leaves the first puff where it was.
TEST_F(SceneEffectsTest, ASecondDeathSoonAfterStartsANewBurstWhereItHappens) {
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
    SceneEffects& effects = *SceneEffects::SceneInstance();
    effects.PlayBlood({0.0f, 0.0f, 0.0f});
    Frames(10);
    // Counted just before the second burst, while the first puff is still in the air.
    const int first = effects.m_noBloodParticle->particleCount();
    effects.PlayBlood({20.0f, 0.0f, 0.0f});
    Frames(1);
    const auto particles = effects.m_noBloodParticle->particles();
    ASSERT_GT(static_cast<int>(particles.size()), first);
    // The oldest particle comes first and the newest last. The bursts start at x = 0 and x = 20,
    // so the limits 5 and 15 leave room for spread. If the first puff moved along with the
    // emitter, its particle would be near 20 and fail here.
    EXPECT_LT(effects.m_noBloodParticle->WorldPosition(particles.front()).x, 5.0f);
    EXPECT_GT(effects.m_noBloodParticle->WorldPosition(particles.back()).x, 15.0f);
}

} // namespace
