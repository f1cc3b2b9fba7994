/*
 * Builds small scenes of game objects, runs whole engine frames and checks the pixels and drawing
 * statistics that RenderSystem produces. The fixture supplies a headless engine, the render system
 * and a main camera; tests add renderers, call Frame and look up colours by world position through
 * At. Frame also requests a screenshot, and that request is what makes a headless system draw.
 * Some tests call RunFrame directly when they need a frame without that request.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/Texture.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
// The camera's background of 0.2 in each channel becomes 0.2 x 255 = 51.
constexpr Color32 BACKGROUND{51, 51, 51, 255};

// A 320x180 headless frame seen by a camera 2.25 units high (40 pixels per unit) at the origin.
class RenderSystemTest : public ::testing::Test {
protected:
    // The engine takes ownership of the system, and m_system only points into it. m_engine is a
    // member, so it already exists when this body creates objects.
    RenderSystemTest() {
        m_system =
            &m_engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(320, 180)));
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.setTag(Camera::MAIN_CAMERA_TAG);
        cameraObject.transform().setPosition({0, 0, -10});
        m_camera = &cameraObject.AddComponent<Camera>();
        // The size is half the view's height: 180 / (2 x 2.25) = 40 pixels per unit. The view
        // therefore spans x from -4 to 4 and y from -2.25 to 2.25.
        m_camera->setOrthographicSize(2.25f);
        m_camera->setBackgroundColor({0.2f, 0.2f, 0.2f, 1.0f});
    }

    // Returns the new renderer so that a test can change its layer, flip or state in the same
    // statement.
    SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<const Sprite> sprite, Vector3 position,
                              Color color = Color::white()) {
        GameObject& object = GameObject::Create(name);
        object.transform().setPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.setSprite(std::move(sprite));
        renderer.setColor(color);
        return renderer;
    }

    Image Frame() {
        // This has to precede RunFrame: without a waiting request the headless system skips
        // drawing, and ReadFrame would return old contents.
        m_system->RequestScreenshot(m_shot);
        m_engine.RunFrame(1.0f / 60.0f);
        return m_system->device().ReadFrame();
    }

    // Reads the pixel under a world position as the main camera sees it. World (-2.5, 0.5) becomes
    // column 160 - 100 = 60 and row 90 - 20 = 70, since rows count downwards. The position must
    // lie inside the view, and m_camera must still exist.
    Color32 At(const Image& frame, Vector2 world) const {
        const Vector2 target = m_camera->view().worldToTarget().Apply(world);
        return frame.At(static_cast<int>(target.x), static_cast<int>(target.y));
    }

    static std::shared_ptr<const Sprite> Baked(std::string_view name) {
        return Sprite::Load(name, {0.5f, 0.5f}, 64.0f);
    }

    HeadlessEngine m_engine;
    RenderSystem* m_system = nullptr;
    Camera* m_camera = nullptr;
    // One file per test, kept in the build folder for a look by eye.
    std::filesystem::path m_shot = std::filesystem::path(ZET_BINARY_DIR) /
                                   (std::string("render_system_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
};

TEST_F(RenderSystemTest, DrawsTheSceneThroughTheMainCameraIntoAScreenshot) {
    AddSprite("red square", Baked("debug/white_square"), {-2.5f, 0.5f, 0}, {1, 0, 0, 1});
    AddSprite("blue square", Baked("debug/white_square"), {1.5f, 0, 0}, {0, 0, 1, 1})
        .setSortingLayerName("Background");
    AddSprite("green circle", Baked("debug/circle"), {2, 0, 0}, {0, 1, 0, 1})
        .setSortingLayerName("Foreground");

    auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
    line.setPositions({{-3.5f, -1.5f}, {0, -1.0f}, {3.5f, -1.5f}});
    line.setStartWidth(0.2f);
    line.setEndWidth(0.4f);
    line.setStartColor({1, 1, 0, 1});
    line.setEndColor({1, 0, 1, 1});

    GameObject& meshObject = GameObject::Create("mesh");
    meshObject.transform().setPosition({-1.0f, -0.5f, 0});
    Mesh& mesh = meshObject.AddComponent<MeshFilter>().mesh();
    // The positions are relative to the object, so its own position, (-1, -0.5), lies inside the
    // triangle, halfway up.
    mesh.setVertices({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    mesh.setColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    mesh.setTriangles({0, 1, 2});
    meshObject.AddComponent<MeshRenderer>();

    GameObject& label = GameObject::Create("label");
    label.transform().setPosition({0, 1.9f, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.setText("Zet \xD0\x96\xD1\x83\xD0\xBA"); // "Zet Жук"
    text.setCharacterSize(0.15f);
    text.setAnchor(TextAnchor::UpperCenter);

    const Image frame = Frame();
    ASSERT_TRUE(std::filesystem::exists(m_shot));
    const auto saved = Image::Load(m_shot);
    ASSERT_TRUE(saved);
    // PNG keeps pixels exactly, so the saved file must equal the frame read back.
    EXPECT_TRUE(std::ranges::equal(saved->pixels(), frame.pixels()));

    EXPECT_EQ(At(frame, {-2.5f, 0.5f}), RED);
    EXPECT_EQ(At(frame, {1.2f, 0.4f}), BLUE) << "the square's corner outside the circle";
    EXPECT_EQ(At(frame, {1.7f, 0}), GREEN) << "the Foreground circle covers the Background square";
    EXPECT_EQ(At(frame, {0, 0}), BACKGROUND);
    // This point is about 0.1 units along a line some 7 units long, so the colour is still almost
    // the yellow of its start.
    const Color32 lineStart = At(frame, {-3.4f, -1.5f});
    EXPECT_GT(lineStart.r, 200);
    EXPECT_GT(lineStart.g, 150);
    EXPECT_LT(lineStart.b, 100);
    const Color32 meshCentre = At(frame, {-1.0f, -0.5f});
    // At this point the corners weigh 1/4, 1/4 and 1/2, giving about (64, 64, 128) and a sum near
    // 255. The background's sum is 3 x 51 = 153, so 200 separates the two.
    EXPECT_GT(meshCentre.r + meshCentre.g + meshCentre.b, 200) << "vertex colours blend inside the mesh";
    EXPECT_NE(meshCentre, BACKGROUND);
}

TEST_F(RenderSystemTest, HeadlessDrawsOnlyWhenAScreenshotIsWaitingOrWhenTold) {
    AddSprite("square", Baked("debug/white_square"), {0, 0, 0});
    m_engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(m_system->device().stats().batches, 0);
    // Pixel (160, 90) is the world's origin, where the square would appear. Its zero alpha shows
    // that not even a clear took place.
    EXPECT_EQ(m_system->device().ReadFrame().At(160, 90), (Color32{0, 0, 0, 0})) << "never drawn";

    m_system->setDrawEveryFrame(true);
    m_engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(m_system->device().stats().batches, 1);
}

TEST_F(RenderSystemTest, SpritesOfOneTextureGoInOneBatchAndUnseenOnesAreSkipped) {
    const auto square = Baked("debug/white_square");
    const auto circle = Baked("debug/circle");
    for (int i = 0; i < 40; ++i) {
        // The sprites run from x = -3.5 to about 3.3, all inside the view. Neighbours alternate
        // textures and overlap, so two batches can only come from grouping by texture instead of
        // keeping creation order.
        const float x = -3.5f + 0.175f * static_cast<float>(i);
        AddSprite("sprite", i % 2 == 0 ? square : circle, {x, 0, 0});
    }
    for (int i = 0; i < 10; ++i) {
        AddSprite("far away", square, {100.0f + static_cast<float>(i), 0, 0});
    }
    Frame();
    EXPECT_EQ(m_system->device().stats().batches, 2);
    // The 40 visible sprites give two triangles each; the ten beyond x = 100 must add none.
    EXPECT_EQ(m_system->device().stats().triangles, 80);
}

TEST_F(RenderSystemTest, FlipMirrorsAboutThePivotAndDisabledOrInactiveRenderersAreHidden) {
    Image pixels(2, 1, RED);
    pixels.Set(1, 0, BLUE);
    auto texture = Texture::Create(std::move(pixels), TextureFilter::Point);
    // One pixel per unit and a central pivot put the plain sprite at x from -3 to -1, red up to -2
    // and blue after it. Flipping about that pivot swaps the colours but leaves the covered area
    // in place.
    const auto sprite = Sprite::Create("red|blue", texture, {0.5f, 0.5f}, 1.0f); // 2 x 1 units

    AddSprite("plain", sprite, {-2, 1, 0});
    AddSprite("flipped", sprite, {2, 1, 0}).setFlipX(true);
    // The renderer alone is switched off here, while the next line deactivates the whole object;
    // both must hide the sprite.
    AddSprite("disabled", sprite, {-2, -1, 0}).setEnabled(false);
    AddSprite("inactive", sprite, {2, -1, 0}).gameObject().SetActive(false);

    const Image frame = Frame();
    EXPECT_EQ(At(frame, {-2.5f, 1}), RED);
    EXPECT_EQ(At(frame, {-1.5f, 1}), BLUE);
    EXPECT_EQ(At(frame, {1.5f, 1}), BLUE);
    EXPECT_EQ(At(frame, {2.5f, 1}), RED);
    EXPECT_EQ(At(frame, {-2, -1}), BACKGROUND);
    EXPECT_EQ(At(frame, {2, -1}), BACKGROUND);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndClearOnlyWhenAsked) {
    GameObject& overlayObject = GameObject::Create("overlay camera");
    // This camera sees x from 46 to 54, so the two views share no objects. The square at 52 lies 2
    // units right of its centre and lands on column 160 + 80 = 240, the same pixel the main camera
    // uses for x = 2. That is why At can find it at (2, 0).
    overlayObject.transform().setPosition({50, 0, -10});
    auto& overlay = overlayObject.AddComponent<Camera>();
    overlay.setOrthographicSize(2.25f);
    overlay.setClearFlags(CameraClearFlags::Nothing);
    overlay.setDepth(1);
    m_camera->setDepth(-1); // created first, but it must still draw first

    AddSprite("seen by the main camera", Baked("debug/white_square"), {-2, 0, 0}, {1, 0, 0, 1});
    AddSprite("seen by the overlay", Baked("debug/white_square"), {52, 0, 0}, {0, 0, 1, 1});

    const Image frame = Frame();
    // The red square survives only if the overlay, drawing second, leaves the earlier picture in
    // place.
    EXPECT_EQ(At(frame, {-2, 0}), RED);
    EXPECT_EQ(At(frame, {2, 0}), BLUE) << "the overlay drew its square on top without clearing";
    EXPECT_EQ(At(frame, {0, 0}), BACKGROUND);
}

TEST_F(RenderSystemTest, WithoutCamerasTheFrameIsBlack) {
    Destroy(m_camera->gameObject());
    m_engine.RunFrame(1.0f / 60.0f);
    // The pixel is read by frame coordinates because At needs the camera destroyed above. Alpha
    // 255 tells a frame cleared to black from one that was never drawn, whose alpha is 0.
    EXPECT_EQ(Frame().At(10, 10), (Color32{0, 0, 0, 255}));
}

} // namespace
} // namespace engine
