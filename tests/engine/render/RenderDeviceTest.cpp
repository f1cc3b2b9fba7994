/*
 * Draws small lists of quads through a RenderDevice and reads pixels back to check colours,
 * coverage, sorting, batching, texture updates and screenshots. Most tests fill the fixture's
 * DrawList, call DrawFrame and look at pixels well inside the areas they care about. Vertices are
 * given directly in target pixels because the lists are drawn with a default transform. The window
 * test builds its own device and list, and the image test needs no device at all.
 */
#include "engine/render/RenderDevice.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color BACKGROUND{0.0f, 0.0f, 0.0f, 1.0f};

// A quad over target pixels [x0, x1) x [y0, y1), texture coordinates covering the whole texture.
std::array<Vertex, 4> PixelQuad(float x0, float y0, float x1, float y1, Color32 color) {
    // The corners go round from top-left to top-right, bottom-right and bottom-left. u grows with
    // x and v with y, so the picture appears upright.
    return {Vertex{x0, y0, color, 0.0f, 0.0f}, Vertex{x1, y0, color, 1.0f, 0.0f},
            Vertex{x1, y1, color, 1.0f, 1.0f}, Vertex{x0, y1, color, 0.0f, 1.0f}};
}

class RenderDeviceTest : public ::testing::Test {
protected:
    // Draws m_list as it stands and does not empty it. A test that draws twice shows the same
    // quads again unless it calls Clear first. The list receives plain texture pointers, so their
    // textures must live until this returns.
    Image DrawFrame() {
        m_device->BeginFrame();
        m_device->Clear(BACKGROUND);
        m_device->Draw(m_list, {});
        m_device->EndFrame();
        return m_device->ReadFrame();
    }

    std::unique_ptr<RenderDevice> m_device = RenderDevice::CreateHeadless(64, 32);
    DrawList m_list;
};

TEST_F(RenderDeviceTest, HeadlessDrawsPlainAndTexturedTrianglesWithVertexColours) {
    ASSERT_TRUE(m_device);
    EXPECT_TRUE(m_device->isHeadless());
    EXPECT_EQ(m_device->width(), 64);
    EXPECT_EQ(m_device->height(), 32);

    // The left texel is white and the right one green. Stretched over columns 32 to 63, each fills
    // 16 columns, so x = 40 and x = 56 fall in the middle of each.
    Image pixels(2, 1, WHITE);
    pixels.Set(1, 0, {0, 255, 0, 255});
    const auto texture = Texture::Create(std::move(pixels), TextureFilter::Point);
    m_list.AppendQuad({}, nullptr, BlendMode::Alpha, PixelQuad(0, 0, 16, 16, RED));
    // Vertex colour multiplies the texture: white x half grey, green x half grey.
    m_list.AppendQuad({}, texture.get(), BlendMode::Alpha, PixelQuad(32, 0, 64, 32, {128, 128, 128, 255}));

    const Image frame = DrawFrame();
    EXPECT_EQ(frame.At(8, 8), RED);
    // This pixel lies outside both quads and so keeps the clear colour.
    EXPECT_EQ(frame.At(24, 24), (Color32{0, 0, 0, 255}));
    const Color32 left = frame.At(40, 16);
    const Color32 right = frame.At(56, 16);
    EXPECT_NEAR(left.r, 128, 2);
    EXPECT_NEAR(left.g, 128, 2);
    EXPECT_NEAR(right.r, 0, 2);
    EXPECT_NEAR(right.g, 128, 2);
}

TEST_F(RenderDeviceTest, TilesThatMeetBetweenPixelsLeaveNoGap) {
    const auto texture = Texture::Create(Image(4, 4, WHITE), TextureFilter::Point);
    // Two tiles 19.7 pixels wide side by side from x = 0.6: cutting each one's position and width to
    // whole pixels on its own would leave column 19 empty.
    m_list.AppendQuad({}, texture.get(), BlendMode::Alpha, PixelQuad(0.6f, 0.0f, 20.3f, 32.0f, WHITE));
    // Both quads use exactly the same edge, 20.3, so rounding edges rather than widths makes them
    // meet.
    m_list.AppendQuad({}, texture.get(), BlendMode::Alpha, PixelQuad(20.3f, 0.0f, 40.0f, 32.0f, WHITE));
    const Image frame = DrawFrame();
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(frame.At(x, 16), WHITE) << "column " << x;
    }
    // The second tile ends at x = 40, so column 39 is its last; this guards against closing gaps
    // by drawing tiles too wide.
    EXPECT_EQ(frame.At(40, 16), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderDeviceTest, HigherSortingLayerCoversLowerWhateverTheSubmissionOrder) {
    // The layer comes first and the order within it second, so layer 2 with order 0 beats layer 1
    // with order 7. Blue is submitted first and would be covered if submission order decided. The
    // quads overlap in columns 20 to 39, where x = 30 is read.
    m_list.AppendQuad({2, 0}, nullptr, BlendMode::Alpha, PixelQuad(0, 0, 40, 32, BLUE));
    m_list.AppendQuad({1, 7}, nullptr, BlendMode::Alpha, PixelQuad(20, 0, 64, 32, RED));
    const Image frame = DrawFrame();
    EXPECT_EQ(frame.At(10, 16), BLUE);
    EXPECT_EQ(frame.At(30, 16), BLUE);
    EXPECT_EQ(frame.At(50, 16), RED);
}

TEST_F(RenderDeviceTest, ManySpritesOfTwoTexturesGoInTwoCalls) {
    const auto a = Texture::Create(Image(4, 4, RED));
    const auto b = Texture::Create(Image(4, 4, BLUE));
    for (int i = 0; i < 100; ++i) {
        // Sixteen columns of 4 pixels fill the 64-pixel frame. Since 16 is even, a column keeps
        // the same texture each time round, so quads of different textures never overlap and
        // grouping them cannot change the picture.
        const float x = static_cast<float>(i % 16) * 4.0f;
        m_list.AppendQuad({}, i % 2 == 0 ? a.get() : b.get(), BlendMode::Alpha,
                          PixelQuad(x, 0, x + 4, 4, WHITE));
    }
    DrawFrame();
    // Drawn in submission order, the alternating textures would need 100 batches; grouped by
    // texture they need two. Each of the 100 quads counts two triangles.
    EXPECT_EQ(m_device->stats().batches, 2);
    EXPECT_EQ(m_device->stats().triangles, 200);
}

TEST_F(RenderDeviceTest, MirroredAndTurnedQuadsShowTheirImageTheRightWayRound) {
    Image pixels(2, 1, RED);
    pixels.Set(1, 0, BLUE);
    const auto texture = Texture::Create(std::move(pixels), TextureFilter::Point);
    struct Case {
        const char* name;
        std::array<Vertex, 4> corners;
        Color32 left;
        Color32 right;
    };
    const auto corner = [](float x, float y, float u, float v) { return Vertex{x, y, WHITE, u, v}; };
    // The texture coordinates stay in the same order in every case and only the positions move.
    // When u = 0 lies at x = 64, the red texel lands on the right. The image is one row high, so
    // the expected colours depend on u alone.
    const Case cases[] = {
        {"upright",
         {corner(0, 0, 0, 0), corner(64, 0, 1, 0), corner(64, 32, 1, 1), corner(0, 32, 0, 1)},
         RED,
         BLUE},
        {"mirrored",
         {corner(64, 0, 0, 0), corner(0, 0, 1, 0), corner(0, 32, 1, 1), corner(64, 32, 0, 1)},
         BLUE,
         RED},
        {"turned half way",
         {corner(64, 32, 0, 0), corner(0, 32, 1, 0), corner(0, 0, 1, 1), corner(64, 0, 0, 1)},
         BLUE,
         RED},
        {"mirrored upside down",
         {corner(0, 32, 0, 0), corner(64, 32, 1, 0), corner(64, 0, 1, 1), corner(0, 0, 0, 1)},
         RED,
         BLUE},
    };
    for (const Case& c : cases) {
        // The previous case's quad would otherwise stay in the list and be drawn as well.
        m_list.Clear();
        m_list.AppendQuad({}, texture.get(), BlendMode::Alpha, c.corners);
        const Image frame = DrawFrame();
        EXPECT_EQ(frame.At(16, 16), c.left) << c.name;
        EXPECT_EQ(frame.At(48, 16), c.right) << c.name;
    }
}

TEST_F(RenderDeviceTest, ChangedAndReplacedTexturesAreUploadedAgain) {
    auto texture = Texture::Create(Image(1, 1, RED));
    m_list.AppendQuad({}, texture.get(), BlendMode::Alpha, PixelQuad(0, 0, 64, 32, WHITE));
    EXPECT_EQ(DrawFrame().At(5, 5), RED);

    // The list and the texture pointer stay the same here, so the device has to notice that the
    // contents changed.
    texture->Write(Image(1, 1, BLUE), 0, 0);
    EXPECT_EQ(DrawFrame().At(5, 5), BLUE);

    // A new texture may reuse the dead one's address; the device must not show the old copy.
    texture.reset();
    texture = Texture::Create(Image(1, 1, WHITE));
    // The old quad still holds a pointer to the destroyed texture, so it must go before the next
    // draw.
    m_list.Clear();
    m_list.AppendQuad({}, texture.get(), BlendMode::Alpha, PixelQuad(0, 0, 64, 32, WHITE));
    EXPECT_EQ(DrawFrame().At(5, 5), WHITE);
}

TEST_F(RenderDeviceTest, ScreenshotIsTheFrameAsPng) {
    const auto path = std::filesystem::path(ZET_BINARY_DIR) / "render_device_screenshot.png";
    // Removing an earlier run's file ensures that the image loaded below was written by this run.
    std::filesystem::remove(path);
    m_list.AppendQuad({}, nullptr, BlendMode::Alpha, PixelQuad(0, 0, 16, 32, RED));
    // The request comes before the frame it should capture; the file is expected once that frame
    // is finished.
    m_device->RequestScreenshot(path);
    const Image frame = DrawFrame();

    const auto saved = Image::Load(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 64);
    EXPECT_EQ(saved->height(), 32);
    EXPECT_TRUE(std::ranges::equal(saved->pixels(), frame.pixels()));
    EXPECT_EQ(saved->At(3, 3), RED);
}

TEST(Image, MissingOrBrokenFilesGiveNothing) {
    const auto broken = std::filesystem::path(ZET_BINARY_DIR) / "render_broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(broken) << "not a png";
    EXPECT_FALSE(Image::Load(broken));
    EXPECT_FALSE(Texture::Load(std::filesystem::path(ZET_BINARY_DIR) / "no_such_image.png"));
    // A default image has no pixels, so saving it must report failure.
    EXPECT_FALSE(Image().SavePng(std::filesystem::path(ZET_BINARY_DIR) / "render_empty.png"));
}

// SDL's dummy video driver gives a real window object without a display, on any machine.
TEST(RenderDeviceWindow, OpensAtTheReferenceSizeTogglesFullscreenAndCapturesBeforePresenting) {
    // The override priority beats an environment variable naming another driver. It must be set
    // before OpenWindow starts SDL's video.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto device = RenderDevice::OpenWindow({});
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->isHeadless());
    EXPECT_EQ(device->width(), 1280);
    EXPECT_EQ(device->height(), 720);
    // Two toggles must end where they began, in a window.
    device->ToggleFullscreen();
    device->ToggleFullscreen();
    EXPECT_FALSE(device->isFullscreen());

    const auto path = std::filesystem::path(ZET_BINARY_DIR) / "render_window_screenshot.png";
    std::filesystem::remove(path);
    DrawList list;
    list.AppendQuad({}, nullptr, BlendMode::Alpha, PixelQuad(0, 0, 640, 720, RED));
    device->RequestScreenshot(path);
    device->BeginFrame();
    device->Clear(BACKGROUND);
    device->Draw(list, {});
    // No ReadFrame follows, so the screenshot has to be written by the time EndFrame returns.
    device->EndFrame();
    const auto saved = Image::Load(path);
    ASSERT_TRUE(saved);
    // The red quad covers the left half, columns 0 to 639, so x = 100 is red and x = 1000 keeps
    // the background.
    EXPECT_EQ(saved->At(100, 100), RED);
    EXPECT_EQ(saved->At(1000, 100), (Color32{0, 0, 0, 255}));
}

} // namespace
} // namespace engine
