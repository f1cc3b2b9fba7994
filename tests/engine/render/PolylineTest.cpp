/*
 * Turns point lists into triangles with AppendPolyline and checks the resulting vertices directly,
 * without drawing them. Build runs the points through a temporary DrawList and copies out what the
 * tests inspect. The expectations rely on each kept point giving two vertices, one for each side
 * of the line, so point n owns vertices 2n and 2n + 1.
 */
#include "engine/render/Polyline.hpp"

#include "engine/render/DrawList.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Built {
    std::vector<Vertex> vertices;
    std::size_t triangles = 0;
};

Built Build(const std::vector<Vector2>& points, LineStyle style, const Affine2D& toWorld = {}) {
    DrawList list;
    AppendPolyline(list, {}, points, style, toWorld);
    Built built;
    // The vertices are copied because the list dies on return. Each batch replaces the one before,
    // so the result describes a single batch.
    list.ForEachBatch({}, [&](const DrawBatch& batch) {
        built.vertices.assign(batch.vertices.begin(), batch.vertices.end());
        built.triangles = batch.indices.size() / 3;
    });
    return built;
}

LineStyle Width(float width) {
    LineStyle style;
    style.startWidth = width;
    style.endWidth = width;
    return style;
}

float DistanceFrom(const Vertex& vertex, Vector2 point) {
    return std::hypot(vertex.x - point.x, vertex.y - point.y);
}

TEST(Polyline, StraightLineIsAQuadOfItsWidthInWorldUnits) {
    // The transform doubles the points' spacing but not the width.
    const Built built = Build({{0, 0}, {5, 0}}, Width(2.0f), Affine2D::TRS({}, 0.0f, {2.0f, 2.0f}));
    ASSERT_EQ(built.vertices.size(), 4u);
    EXPECT_EQ(built.triangles, 2u);
    EXPECT_FLOAT_EQ(built.vertices[0].y, 1.0f);
    EXPECT_FLOAT_EQ(built.vertices[1].y, -1.0f);
    EXPECT_FLOAT_EQ(built.vertices[3].x, 10.0f);
    EXPECT_FLOAT_EQ(built.vertices[3].u, 1.0f);
}

TEST(Polyline, CornersMeetOnAMitreCutShortWhenSharp) {
    const Built square = Build({{0, 0}, {4, 0}, {4, 4}}, Width(2.0f));
    ASSERT_EQ(square.vertices.size(), 6u);
    // Half the width is 1, so a right-angled mitre reaches 1 / cos(45°) = 1.414 from the corner.
    EXPECT_NEAR(DistanceFrom(square.vertices[2], {4, 0}), std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(square.vertices[2].x, 3.0f, 1e-4f); // the inner corner
    EXPECT_NEAR(square.vertices[2].y, 1.0f, 1e-4f);

    const Built sharp = Build({{0, 0}, {10, 0}, {0, 0.5f}}, Width(2.0f));
    // The limit is three half-widths; an uncut mitre at so sharp a turn would reach far beyond it.
    EXPECT_LE(DistanceFrom(sharp.vertices[2], {10, 0}), 3.0f + 1e-4f);

    // The line runs back over itself, so its two sides' normals cancel and give no mitre
    // direction; the corner must still stay half a width away.
    const Built reversal = Build({{0, 0}, {10, 0}, {0, 0}}, Width(2.0f));
    EXPECT_NEAR(DistanceFrom(reversal.vertices[2], {10, 0}), 1.0f, 1e-4f);
}

TEST(Polyline, WidthAndColourBlendAlongTheLengthAndLoopsClose) {
    LineStyle style = Width(2.0f);
    style.endWidth = 4.0f;
    style.startColor = {1, 0, 0, 1};
    style.endColor = {0, 0, 1, 1};
    const Built blended = Build({{0, 0}, {1, 0}, {4, 0}}, style);
    EXPECT_NEAR(blended.vertices[2].y, 1.25f, 1e-4f); // a quarter of the way: width 2.5
    EXPECT_EQ(blended.vertices[4].color, (Color32{0, 0, 255, 255}));

    LineStyle loop = Width(1.0f);
    loop.loop = true;
    // Closing the loop repeats the first corner as a fifth pair, so vertex 8 matches vertex 0, and
    // four quads make 8 triangles.
    const Built closed = Build({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, loop);
    EXPECT_EQ(closed.triangles, 8u) << "four sides";
    EXPECT_NEAR(closed.vertices.front().x, closed.vertices[8].x, 1e-4f) << "the closing corner is mitred";
    EXPECT_NEAR(closed.vertices.front().x, 0.5f, 1e-4f);
}

TEST(Polyline, RepeatedOrTooFewPointsDrawNothingOrSkip) {
    EXPECT_TRUE(Build({}, Width(1.0f)).vertices.empty());
    EXPECT_TRUE(Build({{1, 1}, {1, 1}}, Width(1.0f)).vertices.empty());
    // Dropping the repeated point leaves two, hence one quad.
    EXPECT_EQ(Build({{0, 0}, {0, 0}, {3, 0}}, Width(1.0f)).vertices.size(), 4u);
}

} // namespace
} // namespace engine
