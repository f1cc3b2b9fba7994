/*
 * Tests how a mesh turns its vertices, UVs, colours and indices into drawn vertices, and what
 * happens when these lists do not fit together. Quad builds a valid mesh to spoil, and Drawn
 * returns what it puts into a draw list.
 */
#include "engine/render/Mesh.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/render/DrawList.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

Mesh Quad() {
    Mesh mesh;
    // The z of 5 must not matter: bounds and drawn vertices are checked in x and y alone.
    mesh.setVertices({{0, 0, 5}, {2, 0}, {2, 1}, {0, 1}});
    mesh.setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh.setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// The mesh is moved 10 to the right. The result is empty when nothing was batched.
std::vector<Vertex> Drawn(const Mesh& mesh, Color tint = Color::white()) {
    DrawList list;
    mesh.AppendTo(list, {}, nullptr, Affine2D::TRS({10, 0}, 0.0f, Vector2::one()), tint);
    std::vector<Vertex> vertices;
    list.ForEachBatch(
        {}, [&](const DrawBatch& batch) { vertices.assign(batch.vertices.begin(), batch.vertices.end()); });
    return vertices;
}

TEST(Mesh, DrawsThroughItsTransformWithUvUpAndTintedColours) {
    Mesh mesh = Quad();
    EXPECT_EQ(mesh.bounds().min, (Vector2{0, 0}));
    EXPECT_EQ(mesh.bounds().max, (Vector2{2, 1}));
    mesh.setColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});

    const std::vector<Vertex> vertices = Drawn(mesh, {0.5f, 1, 1, 1});
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_FLOAT_EQ(vertices[1].x, 12.0f);
    EXPECT_FLOAT_EQ(vertices[0].v, 1.0f) << "v = 0 is the bottom of the image";
    EXPECT_FLOAT_EQ(vertices[3].v, 0.0f);
    // Red is 1 × 0.5 = 127.5 of 255, rounded up to 128.
    EXPECT_EQ(vertices[0].color, (Color32{128, 0, 0, 255}));
}

TEST(Mesh, TrianglesThatDoNotFitAreRejectedOrNotDrawn) {
    {
        const CaptureLogSink::Scope capture;
        Mesh mesh = Quad();
        // Four vertices allow indices 0 to 3. A rejected list also clears the triangles Quad had
        // set.
        mesh.setTriangles({0, 1, 4});
        EXPECT_TRUE(mesh.triangles().empty());
        mesh.setTriangles({0, 1});
        EXPECT_TRUE(mesh.triangles().empty());
        EXPECT_EQ(capture->Count(LogLevel::Error, "Mesh triangles rejected"), 2);
    }

    Mesh shrunk = Quad();
    // The triangles were valid when set but now point at missing vertices 2 and 3, so drawing has
    // to catch it.
    shrunk.setVertices({{0, 0}, {1, 0}});
    EXPECT_TRUE(Drawn(shrunk).empty());

    Mesh partial = Quad();
    partial.setColors({Color::black()});
    EXPECT_EQ(Drawn(partial).front().color, (Color32{255, 255, 255, 255}))
        << "a short colour list is ignored";
}

} // namespace
} // namespace engine
