/*
 * Checks the edge colliders that a solid tile layer builds from its cells, first by their corner
 * points and then by how a moving box behaves against them. The tests paint cells, call Rebuild to
 * turn them into closed loops, and read the loops or run the simulation frame by frame. The two
 * box tests look for sudden changes of velocity, the sign that the box struck an edge between
 * neighbouring tiles.
 */
#include "TilemapTest.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace tilemap_test {
namespace {

class TileLayerColliderTest : public TilemapTest {
protected:
    TileLayerColliderTest() {
        m_layer = &Layer(SquareTiles());
        m_layer->setSolid(true);
    }

    // A dynamic unit box without friction or rotation, resting at `position`.
    static engine::Rigidbody2D& Box(engine::Vector2 position) {
        engine::GameObject& object = engine::GameObject::Create("Box");
        object.transform().setPosition({position.x, position.y, 0});
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.setFreezeRotation(true);
        object.AddComponent<engine::BoxCollider2D>().setFriction(0.0f);
        return body;
    }

    // Each frame lasts one fixed time step, so the count stands for simulation steps.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(engine::Time::fixedDeltaTime());
        }
    }

    engine::TileLayer* m_layer = nullptr;
};

TEST_F(TileLayerColliderTest, OneLoopPerOutlineOfTheSolidCells) {
    Paint(*m_layer, {-2, -1},
          {
              "......###",
              "#........",
              "#........",
              "####.....",
          },
          TileData::Tile(1));
    m_layer->SetTile(6, 0, TileData::Tile(0)); // drawn, not solid
    m_layer->Rebuild();
    ASSERT_EQ(m_layer->colliderChainCount(), 2);
    const auto colliders = m_layer->colliders().colliders();
    EXPECT_TRUE(colliders[0]->loop());
    // The lower-left cell is (-2, -1), so the floor spans x from -2 to 2 and the column rises to y
    // = 2. The corners run counter-clockwise, and straight runs add no points in between.
    EXPECT_EQ(colliders[0]->points(),
              (std::vector<engine::Vector2>{{-2, -1}, {2, -1}, {2, 0}, {-1, 0}, {-1, 2}, {-2, 2}}));
    EXPECT_EQ(colliders[1]->points(), (std::vector<engine::Vector2>{{4, 2}, {7, 2}, {7, 3}, {4, 3}}));

    // Joining the platform to the floor leaves one outline; the spare collider leaves the simulation at once.
    Paint(*m_layer, {2, -1}, {"..#", "..#", "###"}, TileData::Tile(1));
    m_layer->Rebuild();
    EXPECT_EQ(m_layer->colliderChainCount(), 1);
    EXPECT_FALSE(colliders[1]->enabled());
    // The spare component is already disabled, but it is gone from the object only after a frame
    // has run.
    Steps(1);
    EXPECT_EQ(m_layer->gameObject().GetComponents<engine::EdgeCollider2D>().size(), 1u);

    m_layer->setSolid(false);
    m_layer->Rebuild();
    EXPECT_EQ(m_layer->colliderChainCount(), 0);
}

TEST_F(TileLayerColliderTest, BoxSlidesAlongATileFloorWithoutCatchingOnSeams) {
    for (int x = -5; x < 60; ++x) {
        // Adding 6 keeps the left operand of % positive from x = -5 on, so the ids stay within 1
        // to 3.
        m_layer->SetTile(x, -1, TileData::Tile(static_cast<std::uint16_t>(1 + (x + 6) % 3))); // mixed tiles
        m_layer->SetTile(x, -2, TileData::Tile(2));
    }
    m_layer->Rebuild();
    engine::Rigidbody2D& box = Box({-3.0f, 0.51f});
    // The box starts 0.01 above its resting height; these steps let it settle before the
    // measurement begins.
    Steps(10);
    box.setVelocity({12.0f, 0.0f});
    float slowest = 12.0f;
    float highest = 0.0f;
    for (int step = 0; step < 150; ++step) { // across 36 tile seams
        Steps(1);
        slowest = std::min(slowest, box.velocity().x);
        highest = std::max(highest, std::fabs(box.velocity().y));
    }
    EXPECT_GT(slowest, 11.99f);
    EXPECT_LT(highest, 0.01f);
    EXPECT_NEAR(box.position().y, 0.5f, 0.03f);
    // The ray falls at x = 20.5, away from the box, which has slid to about x = 33, so it meets
    // the floor's top at y = 0.
    const auto hit = engine::Physics2D::Raycast({20.5f, 3.0f}, engine::Vector2::down());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

TEST_F(TileLayerColliderTest, BoxPressedAgainstATileWallFallsFreelyAlongIt) {
    for (int y = -40; y < 20; ++y) {
        m_layer->SetTile(0, y, TileData::Tile(1));
    }
    m_layer->Rebuild();
    engine::Rigidbody2D& box = Box({1.52f, 15.0f});
    float slowestFall = 0.0f;
    float previous = 0.0f;
    for (int step = 0; step < 100; ++step) { // about 25 tiles of wall
        // The push into the wall is renewed before each step because contact takes it away, while
        // the vertical speed is carried over untouched.
        box.setVelocity({-3.0f, box.velocity().y});
        Steps(1);
        const float fall = -box.velocity().y;
        // Steady acceleration makes the difference negative and leaves the maximum at 0; a fall
        // slowed from 2.0 to 1.5 would record 0.5.
        slowestFall = std::max(slowestFall, previous - fall); // how much a step slowed the fall
        previous = fall;
    }
    EXPECT_LT(slowestFall, 0.001f);
    EXPECT_NEAR(box.position().x, 1.5f, 0.03f);
    EXPECT_LT(box.position().y, -4.0f);
}

} // namespace
} // namespace tilemap_test
