#include "engine/render/CameraView.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Polyline.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every primitive drawn through a camera into a headless frame: a textured quad, a line, a coloured
// mesh and text. The frame is kept as render_primitives.png in the build folder for a look by eye.
TEST(SoftwareFrame, PrimitivesSeenThroughTheCameraLandOnTheirPixels) {
    const auto device = RenderDevice::CreateHeadless(320, 180);
    ASSERT_TRUE(device);
    CameraView view;
    view.orthographicSize = 2.25f; // 40 pixels per unit
    view.pixelWidth = device->width();
    view.pixelHeight = device->height();
    DrawList list;

    // A checker texture on the unit square left of the centre: world x in [-3, -2], y in [0, 1].
    Image checker(2, 2, {255, 0, 0, 255});
    checker.Set(1, 0, {255, 255, 0, 255});
    checker.Set(0, 1, {255, 255, 0, 255});
    const auto texture = Texture::Create(std::move(checker), TextureFilter::Point);
    const Color32 white{255, 255, 255, 255};
    list.AppendQuad({0, 0}, texture.get(), BlendMode::Alpha,
                    {Vertex{-3, 1, white, 0, 0}, Vertex{-2, 1, white, 1, 0}, Vertex{-2, 0, white, 1, 1},
                     Vertex{-3, 0, white, 0, 1}});

    // A blue line 0.25 units wide along y = -1 from x = -3 to x = 3, above the mesh in order.
    LineStyle line;
    line.startWidth = line.endWidth = 0.25f;
    line.startColor = line.endColor = {0, 0, 1, 1};
    const Vector2 linePoints[] = {{-3, -1}, {3, -1}};
    AppendPolyline(list, {0, 1}, linePoints, line, {});

    // A green triangle mesh under the line's right half.
    Mesh mesh;
    mesh.setVertices({{1, -2}, {3, -2}, {2, 0}});
    mesh.setColors({{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}});
    mesh.setTriangles({0, 1, 2});
    mesh.AppendTo(list, {0, 0}, nullptr, {}, Color::white());

    const auto font = Font::LoadFamily("DejaVu Sans", 24);
    ASSERT_TRUE(font);
    TextStyle centred;
    centred.anchor = TextAnchor::MiddleCenter;
    const TextLayout text(*font, "Zet \xD0\x96\xD1\x83\xD0\xBA", centred); // "Zet Жук"
    // 24-pixel glyphs drawn 0.5 units (20 pixels) tall, centred at world (0, 1.5).
    const float unitsPerPixel = 0.5f / static_cast<float>(font->pixelSize());
    text.AppendTo(list, {1, 0}, Affine2D::TRS({0, 1.5f}, 0.0f, {unitsPerPixel, unitsPerPixel}), white);

    device->BeginFrame();
    device->Clear({0.1f, 0.1f, 0.1f, 1.0f});
    device->Draw(list, view.worldToTarget());
    device->EndFrame();
    const Image frame = device->ReadFrame();
    frame.SavePng(std::filesystem::path(ZET_BINARY_DIR) / "render_primitives.png");

    const auto pixel = [&](Vector2 world) {
        const Vector2 target = view.worldToTarget().Apply(world);
        return frame.At(static_cast<int>(target.x), static_cast<int>(target.y));
    };
    EXPECT_EQ(pixel({-2.75f, 0.75f}), (Color32{255, 0, 0, 255})) << "checker top-left";
    EXPECT_EQ(pixel({-2.25f, 0.75f}), (Color32{255, 255, 0, 255})) << "checker top-right";
    EXPECT_EQ(pixel({0.0f, -1.0f}), (Color32{0, 0, 255, 255})) << "line";
    EXPECT_EQ(pixel({2.0f, -1.0f}), (Color32{0, 0, 255, 255})) << "line over the mesh";
    EXPECT_EQ(pixel({2.0f, -1.5f}), (Color32{0, 255, 0, 255})) << "mesh";
    EXPECT_EQ(pixel({0.0f, -2.0f}), (Color32{26, 26, 26, 255})) << "background";
    int lit = 0;
    for (int y = 20; y < 50; ++y) {
        for (int x = 90; x < 230; ++x) {
            lit += frame.At(x, y).r > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 150) << "the text's glyphs cover part of its box";
}

} // namespace
} // namespace engine
