/*
 * Drives the lens distortion on the camera through drawn frames and through the stored settings,
 * and checks when its material exists. The material appears with a drawn frame, takes the
 * component's current values and is freed when the effect is switched off. The controller carries
 * the stored setting to the effect, at its start and again on OnSettingsUpdated, so a test writes
 * the setting first and then raises the event. Without a render system the effect disables itself.
 */
#include "CameraFixture.hpp"

#include "game/camera/Distortion.hpp"
#include "game/camera/DistortionController.hpp"
#include "game/camera/DistortionSettings.hpp"
#include "game/core/bus/Messenger.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/render/RenderSystem.hpp"

#include <memory>

namespace {

class DistortionTest : public CameraFixture {
protected:
    // Draws every frame into a small headless frame, so image effects run.
    void AddRenderer() {
        m_engine
            .AddSystem(std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(320, 180)))
            .setDrawEveryFrame(true);
    }
    // Writes back a changed copy of all the settings, so the others keep their values. A
    // controller that is already running hears of it through OnSettingsUpdated, which the caller
    // raises.
    static void SetEffectsSetting(bool on) {
        Settings settings = Context::Data().Settings();
        settings.m_distortion = on;
        Context::Data().SetSettings(settings);
    }
    Distortion& AddDistortion() {
        Distortion& distortion = m_cameraObject.AddComponent<Distortion>();
        distortion.m_distortionSettings = {0.0f, 0.0f, 4.0f, 0.3f};
        return distortion;
    }
};

TEST_F(DistortionTest, FeedsTheSettingsToItsMaterialOnEveryDrawnFrame) {
    AddRenderer();
    Distortion& distortion = AddDistortion();
    Frames(1);
    ASSERT_TRUE(distortion.hasMaterial());
    EXPECT_EQ(distortion.material().get(), &distortion.Material());
    EXPECT_EQ(distortion.Material().shaderName(), "Distortion");
    EXPECT_EQ(distortion.Material().GetFloat("_AberrationIntensity"), 4.0f);
    EXPECT_EQ(distortion.Material().GetFloat("_VignetteIntensity"), 0.3f);

    // Changed on the component alone: the next drawn frame must pick it up with no event.
    distortion.m_distortionSettings.m_vignetteIntensity = 0.6f;
    Frames(1);
    EXPECT_EQ(distortion.Material().GetFloat("_VignetteIntensity"), 0.6f);
}

TEST_F(DistortionTest, WithoutAShaderTheFrameIsLeftAsDrawn) {
    AddRenderer();
    Distortion& distortion = AddDistortion();
    distortion.m_distortionShader.clear();
    Frames(2);
    EXPECT_FALSE(distortion.hasMaterial());
    EXPECT_EQ(distortion.material(), nullptr);
}

TEST_F(DistortionTest, ADeviceWithoutImageEffectsDisablesIt) {
    // AddRenderer is not called here, so there is nothing to run image effects on.
    Distortion& distortion = AddDistortion();
    Frames(1);
    EXPECT_FALSE(distortion.enabled());
    EXPECT_FALSE(distortion.hasMaterial());
}

// The switch in the settings turns the effect off and frees its material; on again, a new material
// is made for the next frame.
TEST_F(DistortionTest, TheEffectsSettingSwitchesItThroughOnSettingsUpdated) {
    AddRenderer();
    SetEffectsSetting(false);
    Distortion& distortion = AddDistortion();
    m_cameraObject.AddComponent<DistortionController>();
    // No event has been raised yet: the controller applies the stored setting by itself in the
    // first frame.
    Frames(1);
    EXPECT_FALSE(distortion.enabled());
    EXPECT_FALSE(distortion.hasMaterial());

    SetEffectsSetting(true);
    Messenger::Invoke(Events::OnSettingsUpdated);
    EXPECT_TRUE(distortion.enabled());
    Frames(1);
    ASSERT_TRUE(distortion.hasMaterial());
    // A weak pointer, since a shared one held by the test would keep the material alive and the
    // check for its release could not succeed.
    const std::weak_ptr<engine::Material> first = distortion.material();
    ASSERT_FALSE(first.expired());

    SetEffectsSetting(false);
    Messenger::Invoke(Events::OnSettingsUpdated);
    EXPECT_FALSE(distortion.enabled());
    EXPECT_FALSE(distortion.hasMaterial());
    EXPECT_EQ(distortion.material(), nullptr);
    EXPECT_TRUE(first.expired()); // freed, not just let go

    SetEffectsSetting(true);
    Messenger::Invoke(Events::OnSettingsUpdated);
    Frames(1);
    EXPECT_TRUE(distortion.hasMaterial());
    EXPECT_EQ(distortion.material().get(), &distortion.Material());
}

TEST_F(DistortionTest, TheControllerWithoutADistortionReportsIt) {
    engine::CaptureLogSink::Scope capture;
    m_cameraObject.AddComponent<DistortionController>();
    Frames(1);
    Messenger::Invoke(Events::OnSettingsUpdated);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Ожидается компонент типа Distortion"));
}

TEST_F(DistortionTest, TheSettingsAssetIsReadAndAMissingOneGivesNoEffect) {
    const DistortionSettings authored = DistortionSettings::Load();
    EXPECT_GT(authored.m_aberrationIntensity, 0.0f);
    EXPECT_GT(authored.m_vignetteIntensity, 0.0f);
    EXPECT_LT(authored.m_vignetteIntensity, 1.0f);

    // Opened after the first load, so the one error counted belongs to the missing asset.
    engine::CaptureLogSink::Scope capture;
    const DistortionSettings missing = DistortionSettings::Load("camera/no_such_settings");
    EXPECT_EQ(missing.m_aberrationIntensity, 0.0f);
    EXPECT_EQ(missing.m_vignetteIntensity, 0.0f);
    EXPECT_EQ(capture->Count(engine::LogLevel::Error), 1);
}

} // namespace
