/*
 * Checks how a draw list sorts its commands, merges neighbours into batches and hands those to a
 * callback. The quads carry a letter in a colour channel; Draw() runs the list and turns the
 * batches back into a string such as "a|bcd|ef", so one comparison covers both order and merging.
 */
#include "engine/render/DrawList.hpp"

#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Each quad's first vertex carries a marker in its red channel, so the drawing order can be read back.
std::array<Vertex, 4> MarkedQuad(std::uint8_t marker) {
    std::array<Vertex, 4> corners{};
    corners[0].color = {marker, 0, 0, 255};
    corners[1].x = 1.0f;
    corners[2] = {1.0f, 1.0f, {}, 1.0f, 1.0f};
    corners[3].y = 1.0f;
    return corners;
}

struct Seen {
    std::string markers; // one letter per quad, batches separated by '|'
    std::vector<const Texture*> textures;
};

Seen Draw(const DrawList& list, const Affine2D& transform = {}) {
    Seen seen;
    list.ForEachBatch(transform, [&](const DrawBatch& batch) {
        if (!seen.markers.empty()) {
            seen.markers += '|';
        }
        // Stepping by four fits lists made of quads alone. The test that adds a triangle reads its
        // batch directly for that reason.
        for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
            seen.markers += static_cast<char>(batch.vertices[i].color.r);
        }
        seen.textures.push_back(batch.texture);
    });
    return seen;
}

class DrawListTest : public ::testing::Test {
protected:
    // Members are built in the order of declaration, so this texture is made before m_b. The
    // sorting test depends on that, because textures made earlier sort first.
    std::shared_ptr<Texture> m_a = Texture::Create(Image(2, 2));
    std::shared_ptr<Texture> m_b = Texture::Create(Image(2, 2));
    DrawList m_list;
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenTextureAndMergesNeighbours) {
    // The letters give the expected drawing order, not the order of adding. c and d have equal
    // keys and must keep the order in which they were added.
    m_list.AppendQuad({1, 0}, m_a.get(), BlendMode::Alpha, MarkedQuad('e'));
    m_list.AppendQuad({0, 5}, m_b.get(), BlendMode::Alpha, MarkedQuad('c'));
    m_list.AppendQuad({0, 0}, m_b.get(), BlendMode::Alpha, MarkedQuad('b'));
    m_list.AppendQuad({0, 0}, m_a.get(), BlendMode::Alpha, MarkedQuad('a'));
    m_list.AppendQuad({0, 5}, m_b.get(), BlendMode::Alpha, MarkedQuad('d'));
    m_list.AppendQuad({1, 0}, m_a.get(), BlendMode::Alpha, MarkedQuad('f'));

    const Seen seen = Draw(m_list);
    // a sorts before b in layer 0 order 0 because its texture was made first; b, c and d share a
    // texture and are neighbours in the order, so they go as one batch.
    EXPECT_EQ(seen.markers, "a|bcd|ef");
    EXPECT_EQ(seen.textures, (std::vector<const Texture*>{m_a.get(), m_b.get(), m_a.get()}));
}

TEST_F(DrawListTest, FartherCommandsOfOneLayerAndOrderGoFirst) {
    // The third value of the key is the distance. By texture alone m_a would go first, so a
    // leading 'a' on m_b shows that distance outranks texture.
    m_list.AppendQuad({0, 0, 0.0f}, m_a.get(), BlendMode::Alpha, MarkedQuad('c'));
    m_list.AppendQuad({0, 0, 5.0f}, m_b.get(), BlendMode::Alpha, MarkedQuad('a'));
    m_list.AppendQuad({0, 0, 1.0f}, m_a.get(), BlendMode::Alpha, MarkedQuad('b'));
    EXPECT_EQ(Draw(m_list).markers, "a|bc");
}

TEST_F(DrawListTest, BlendModeAndMissingTextureSplitBatches) {
    m_list.AppendQuad({}, nullptr, BlendMode::Alpha, MarkedQuad('a'));
    // Added before 'b' but expected after it: with the same texture, Alpha sorts ahead of
    // Additive.
    m_list.AppendQuad({}, m_a.get(), BlendMode::Additive, MarkedQuad('c'));
    m_list.AppendQuad({}, m_a.get(), BlendMode::Alpha, MarkedQuad('b'));
    EXPECT_EQ(Draw(m_list).markers, "a|b|c");
}

TEST_F(DrawListTest, IndicesAreRebasedIntoTheBatchAndPositionsTransformed) {
    m_list.AppendQuad({}, m_a.get(), BlendMode::Alpha, MarkedQuad('a'));
    const Vertex triangle[] = {{5.0f, 5.0f}, {6.0f, 5.0f}, {5.0f, 6.0f}};
    const std::uint32_t indices[] = {2, 1, 0};
    m_list.Append({}, m_a.get(), BlendMode::Alpha, triangle, indices);

    std::vector<std::uint32_t> seenIndices;
    std::vector<Vector2> seenPositions;
    m_list.ForEachBatch(Affine2D{1.0f, 0.0f, 0.0f, 1.0f, 10.0f, 20.0f}, [&](const DrawBatch& batch) {
        // assign() replaces what an earlier batch left, so the expected list holds only if both
        // commands arrive in one batch.
        seenIndices.assign(batch.indices.begin(), batch.indices.end());
        for (const Vertex& vertex : batch.vertices) {
            seenPositions.push_back({vertex.x, vertex.y});
        }
    });
    // The quad becomes the triangles 0 1 2 and 0 2 3. Its four vertices come first, so the
    // triangle's 2 1 0 turn into 6 5 4.
    EXPECT_EQ(seenIndices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 6, 5, 4}));
    // A fatal check, because the lines below index into the vector.
    ASSERT_EQ(seenPositions.size(), 7u);
    // The transform shifts by (10, 20): the quad's corner (1, 1) lands on (11, 21), and the
    // triangle's first vertex (5, 5) on (15, 25).
    EXPECT_EQ(seenPositions[2], (Vector2{11.0f, 21.0f}));
    EXPECT_EQ(seenPositions[4], (Vector2{15.0f, 25.0f}));
}

TEST_F(DrawListTest, ClearedOrEmptyCommandsDrawNothing) {
    // A command with no vertices and no indices must not produce an empty batch.
    m_list.Allocate({}, m_a.get(), BlendMode::Alpha, 0, 0);
    EXPECT_EQ(Draw(m_list).textures.size(), 0u);
    m_list.AppendQuad({}, m_a.get(), BlendMode::Alpha, MarkedQuad('a'));
    m_list.Clear();
    EXPECT_TRUE(m_list.empty());
    EXPECT_EQ(Draw(m_list).textures.size(), 0u);
}

} // namespace
} // namespace engine
