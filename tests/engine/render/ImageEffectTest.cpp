/*
 * Checks full-screen effects attached to a camera by comparing pixels of headless frames. The
 * fixture builds the scene, and Frame() advances the engine once and reads the picture back, so a
 * test takes one frame before a change and one after it. Covered are the lens distortion, the
 * limits of an effect to its own camera, the per-frame hook, an unknown shader and the need for a
 * render system.
 */
#include "engine/render/ImageEffect.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An effect that tunes its material on every frame it draws, as a game's camera distortion does.
class PulsingVignette : public ImageEffect {
public:
    // Counts the calls of the hook, so that a test can compare them with the frames it ran.
    int frames = 0;

protected:
    void OnRenderImage() override {
        ++frames;
        material()->SetFloat("_Intensity", 1.0f);
    }
};

// A 320x180 headless frame of mid-grey seen by a camera 2.25 units high (40 pixels per unit), with a
// white bar near the right edge.
class ImageEffectTest : public ::testing::Test {
protected:
    ImageEffectTest() {
        m_system =
            &m_engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(320, 180)));
        // Frame() reads the picture after each engine frame, so each of them has to be drawn anew.
        m_system->setDrawEveryFrame(true);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform().setPosition({0, 0, -10});
        m_camera = &cameraObject.AddComponent<Camera>();
        m_camera->setOrthographicSize(2.25f);
        m_camera->setBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
        GameObject& bar = GameObject::Create("bar");
        // 3.5 units right of the centre is pixel 160 + 140 = 300, and a width of 0.25 units is 10
        // pixels, hence columns 295 to 304.
        bar.transform().setPosition({3.5f, 0, 0});
        bar.transform().setLocalScale({0.25f, 4, 1});
        bar.AddComponent<SpriteRenderer>().setSprite(Sprite::Load("debug/white_square", {0.5f, 0.5f}, 64.0f));
    }

    Image Frame() {
        m_engine.RunFrame(1.0f / 60.0f);
        return m_system->device().ReadFrame();
    }

    // Declared first, so it is built before the constructor body adds the system and the objects
    // that the two raw pointers refer to.
    HeadlessEngine m_engine;
    RenderSystem* m_system = nullptr;
    Camera* m_camera = nullptr;
};

TEST_F(ImageEffectTest, DistortionOnTheCameraDarkensAndSplitsTheEdgesAndLeavesTheMiddle) {
    // Taken before the effect is added, as the reference for the pixels below.
    const Image plain = Frame();
    auto material = std::make_shared<Material>(ImageEffect::DISTORTION_SHADER);
    material->SetFloat("_AberrationIntensity", 48.0f);
    material->SetFloat("_VignetteIntensity", 0.8f);
    m_camera->gameObject().AddComponent<ImageEffect>().setMaterial(material);
    const Image distorted = Frame();

    EXPECT_EQ(distorted.At(160, 90), plain.At(160, 90));
    EXPECT_EQ(distorted.At(150, 80), plain.At(150, 80));
    EXPECT_LT(distorted.At(2, 2).g, plain.At(2, 2).g / 3) << "corners darken";
    // The bar covers x 295..304: left of it red arrives from the bar, right of it blue leaves it.
    const Color32 left = distorted.At(293, 90);
    EXPECT_GT(left.r, left.g + 40);
    // Blue and green still match here, so red alone has been shifted into this column.
    EXPECT_EQ(left.b, left.g);
    const Color32 right = distorted.At(306, 90);
    EXPECT_GT(right.b, right.g + 40);
    EXPECT_EQ(right.r, right.g);
    // Without the effect red and blue are equal in this column, so the fringe comes from the
    // shader.
    EXPECT_EQ(plain.At(293, 90).r, plain.At(293, 90).b);
}

TEST_F(ImageEffectTest, EffectsRunForTheirOwnCameraOnlyAndTheHookTunesTheMaterialEachFrame) {
    GameObject& overlayObject = GameObject::Create("overlay camera");
    // Far enough from the main camera, which sees x from -4 to 4, that neither camera shows the
    // other's objects.
    overlayObject.transform().setPosition({50, 0, -10});
    auto& overlay = overlayObject.AddComponent<Camera>();
    overlay.setOrthographicSize(2.25f);
    // Keeps the main camera's picture underneath; clearing would wipe the dark corner checked
    // below.
    overlay.setClearFlags(CameraClearFlags::Nothing);
    overlay.setDepth(1);
    GameObject& badge = GameObject::Create("badge in the overlay's corner");
    // The overlay sees x from 46 to 54, so the badge is centred on pixel (10, 10), 20 pixels wide,
    // in the top left corner. Had the effect run after the overlay, it would have darkened the
    // badge.
    badge.transform().setPosition({46.25f, 2.0f, 0});
    badge.transform().setLocalScale({0.5f, 0.5f, 1});
    badge.AddComponent<SpriteRenderer>().setSprite(Sprite::Load("debug/white_square", {0.5f, 0.5f}, 64.0f));

    auto& effect = m_camera->gameObject().AddComponent<PulsingVignette>();
    effect.setMaterial(std::make_shared<Material>(ImageEffect::VIGNETTE_SHADER));
    const Image frame = Frame();
    Frame();
    EXPECT_EQ(effect.frames, 2);
    EXPECT_LT(frame.At(2, 170).g, 20) << "the main camera's corner is dark";
    EXPECT_EQ(frame.At(10, 10), (Color32{255, 255, 255, 255})) << "the overlay drew after the effect";

    effect.setEnabled(false);
    // The same corner is back to the plain background, where 0.5 becomes 128.
    EXPECT_EQ(Frame().At(2, 170), (Color32{128, 128, 128, 255})) << "a disabled effect draws nothing";
}

TEST_F(ImageEffectTest, AMaterialOfAnUnknownShaderIsReportedAndTheFrameStaysAsDrawn) {
    const Image plain = Frame();
    auto& effect = m_camera->gameObject().AddComponent<ImageEffect>();
    const CaptureLogSink::Scope capture;
    effect.setMaterial(std::make_shared<Material>("Bloom"));
    // The error has to be there before any frame is drawn with the material.
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "'Bloom' does not exist"));
    EXPECT_TRUE(std::ranges::equal(Frame().pixels(), plain.pixels()));
    EXPECT_FALSE(ImageEffect::isShaderSupported("Bloom"));
    EXPECT_TRUE(ImageEffect::isShaderSupported("Vignette"));
}

// Does without the fixture, which already adds a render system in its constructor.
TEST(ImageEffectSupport, NeedsARenderSystem) {
    HeadlessEngine engine;
    EXPECT_FALSE(ImageEffect::imageEffectsSupported());
    engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(64, 36)));
    EXPECT_TRUE(ImageEffect::imageEffectsSupported());
}

} // namespace
} // namespace engine
