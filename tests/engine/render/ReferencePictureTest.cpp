// Frames of tinted, translucent and turned sprites seen through the camera's lens, compared with the
// pictures the renderer made before it learnt its faster ways of drawing them (stored next to this file).
// Every edge lies on a whole pixel, so only the way colours are mixed can tell the two apart.

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageEffect.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

const std::filesystem::path PICTURES = std::filesystem::path(ZET_SOURCE_DIR) / "tests/engine/render/pictures";
// The largest difference of a colour channel from the stored picture: rounding, never a change of look.
constexpr int TOLERANCE = 3;

// Four 64-pixel tiles side by side: opaque bands, a tile transparent above its middle, an alpha ramp and a
// checker of half-transparent squares.
std::shared_ptr<Texture> TileSheet() {
    Image sheet(256, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto shade = static_cast<std::uint8_t>(120 + (y / 8) * 16);
            sheet.Set(x, y, {shade, static_cast<std::uint8_t>(80 + x), 40, 255});
            sheet.Set(64 + x, y, {60, 200, 70, static_cast<std::uint8_t>(y < 24 ? 0 : 255)});
            sheet.Set(128 + x, y, {230, 230, 250, static_cast<std::uint8_t>(x * 4)});
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            sheet.Set(192 + x, y, dark ? Color32{20, 20, 90, 128} : Color32{250, 240, 120, 255});
        }
    }
    return Texture::Create(std::move(sheet), TextureFilter::Linear);
}

// 320x180 pixels seen by a camera 4.5 units high: 20 pixels a unit, the world's origin at the centre.
class ReferencePictureTest : public ::testing::Test {
protected:
    ReferencePictureTest() {
        m_system =
            &m_engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(320, 180)));
        m_system->setDrawEveryFrame(true);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform().setPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.setOrthographicSize(4.5f);
        camera.setBackgroundColor({0.494f, 0.784f, 0.941f, 1.0f});
        m_lens = &cameraObject.AddComponent<ImageEffect>();
    }

    // One sprite of a tile, its bottom-left corner at `corner` in world units, 64 pixels drawn as 40.
    void AddTile(int tile, Vector2 corner, Color color, int order, float degrees = 0.0f) {
        const auto sprite =
            std::make_shared<Sprite>("tile", m_sheet, PixelRect{tile * 64, 0, 64, 64}, Vector2{0, 0}, 32.0f);
        GameObject& object = GameObject::Create("tile");
        object.transform().setPosition(corner);
        object.transform().setRotation(degrees);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.setSprite(sprite);
        renderer.setColor(color);
        renderer.setSortingOrder(order);
    }

    // Rows of every tile: plain, as translucent far hills, tinted bricks and a drop shadow, overlapping,
    // and a tinted tile turned on its corner.
    void BuildScene() {
        for (int column = 0; column < 8; ++column) {
            const int tile = column % 4;
            const auto x = static_cast<float>(column * 2 - 8);
            AddTile(tile, {x, -4.5f}, Color::white(), 0);
            AddTile(tile, {x + 1.0f, -3.0f}, {0.8f, 0.92f, 1.0f, 0.4f}, 1);
            AddTile(tile, {x, -0.5f}, {0.75f, 0.8f, 0.9f, 1.0f}, 0);
            AddTile(tile, {x + 0.5f, -1.0f}, {0.0f, 0.0f, 0.0f, 0.45f}, -1);
            AddTile(tile, {x + 0.25f, 2.5f}, {1.0f, 1.0f, 1.0f, 0.6f}, 0);
        }
        AddTile(3, {5.0f, 1.0f}, {1.0f, 0.5f, 0.5f, 0.8f}, 2, 30.0f);
    }

    void SetLens(float aberration, float vignette) {
        auto material = std::make_shared<Material>(ImageEffect::DISTORTION_SHADER);
        material->SetFloat("_AberrationIntensity", aberration);
        material->SetFloat("_VignetteIntensity", vignette);
        m_lens->setMaterial(std::move(material));
    }

    Image Frame() {
        m_engine.RunFrame(1.0f / 60.0f);
        return m_system->device().ReadFrame();
    }

    static void ExpectLike(const Image& frame, const std::string& name, int frameNumber) {
        const auto reference = Image::Load(PICTURES / (name + ".png"));
        ASSERT_TRUE(reference) << name;
        ASSERT_EQ(frame.width(), reference->width());
        ASSERT_EQ(frame.height(), reference->height());
        int worst = 0;
        int worstX = 0;
        int worstY = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const Color32 now = frame.At(x, y);
                const Color32 then = reference->At(x, y);
                const int difference =
                    std::max({std::abs(now.r - then.r), std::abs(now.g - then.g), std::abs(now.b - then.b)});
                if (difference > worst) {
                    worst = difference;
                    worstX = x;
                    worstY = y;
                }
            }
        }
        EXPECT_LE(worst, TOLERANCE) << name << ", frame " << frameNumber << ": worst at " << worstX << ", "
                                    << worstY;
    }

    Engine m_engine{{true, std::filesystem::temp_directory_path() / "zet-reference-picture-tests"}};
    RenderSystem* m_system = nullptr;
    ImageEffect* m_lens = nullptr;
    std::shared_ptr<Texture> m_sheet = TileSheet();
};

TEST_F(ReferencePictureTest, TintedAndTranslucentSpritesMixAsBeforeOnEveryFrame) {
    BuildScene();
    for (int frame = 1; frame <= 3; ++frame) {
        ExpectLike(Frame(), "tinted_sprites", frame);
        // The first frame tints as SDL does; from the second on the steady colours come from copies.
        EXPECT_EQ(m_system->device().stats().tintedCopies > 0, frame > 1) << "frame " << frame;
    }
}

TEST_F(ReferencePictureTest, TheLensBendsTheFrameAsBeforeOnEveryFrame) {
    BuildScene();
    SetLens(16.0f, 0.45f);
    for (int frame = 1; frame <= 3; ++frame) {
        ExpectLike(Frame(), "tinted_sprites_lens", frame);
    }
}

} // namespace
} // namespace engine
