#include "engine/render/SoftwareQuads.hpp"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// A 10 x 10 quad at (20.4, 30.6) in screen pixels (y down), as a picture's quads are made: corners
// top-left, top-right, bottom-right, bottom-left, indices a b c a c d.
struct Quad {
    std::array<Vertex, 4> vertices;
    std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
};

Quad Picture(bool quarterTurned) {
    Quad quad;
    const std::array<std::array<float, 2>, 4> corners{{{20.4f, 30.6f}, {30.4f, 30.6f}, {30.4f, 40.6f}, {20.4f, 40.6f}}};
    // Unturned, u runs along x; turned by a quarter, the picture's top edge runs down the screen.
    const std::array<std::array<float, 2>, 4> unturned{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const std::array<std::array<float, 2>, 4> turned{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& uv = quarterTurned ? turned[i] : unturned[i];
        quad.vertices[i] = Vertex{corners[i][0], corners[i][1], {255, 255, 255, 255}, uv[0], uv[1]};
    }
    return quad;
}

TEST(SoftwareQuads, AnUnturnedPictureIsSnappedToPixelsAndAQuarterTurnedOneStaysTwoTriangles) {
    Quad plain = Picture(false);
    FitQuadsToSoftwareRenderer(plain.vertices, plain.indices);
    EXPECT_FLOAT_EQ(plain.vertices[0].x, 20.0f);
    EXPECT_FLOAT_EQ(plain.vertices[2].y, 40.0f);

    // SDL copies an axis-aligned quad as a rectangle, which can flip a picture but not turn it: the
    // turned picture must not stay a rectangle.
    Quad turned = Picture(true);
    FitQuadsToSoftwareRenderer(turned.vertices, turned.indices);
    const Vertex& a = turned.vertices[0];
    const Vertex& d = turned.vertices[3];
    EXPECT_NE(a.x, d.x) << "the turned quad is still an axis-aligned rectangle";
    EXPECT_NEAR(d.x, 20.4f, 0.05f) << "the turned quad moved visibly";
}

} // namespace
} // namespace engine
