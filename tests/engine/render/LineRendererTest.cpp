/*
 * Tests a line's point list against bad indices and counts, then its bounds and drawn vertices in
 * world and local space.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// m_engine is declared first, so the engine is running before the initialisers below create the
// object and its line.
class LineRendererTest : public ::testing::Test {
protected:
    HeadlessEngine m_engine;
    GameObject& m_object = GameObject::Create("line");
    LineRenderer& m_line = m_object.AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, PositionsOutOfRangeAreReportedAndIgnored) {
    m_line.setPositionCount(2);
    m_line.SetPosition(1, {4, 0});
    // Capturing starts after the valid call, so the two errors are the write to index 2 and the
    // read of index -1.
    const CaptureLogSink::Scope capture;
    m_line.SetPosition(2, {9, 9});
    EXPECT_EQ(m_line.GetPosition(-1), Vector3::zero());
    EXPECT_EQ(capture->Count(LogLevel::Error, "out of bounds"), 2);
    EXPECT_EQ(m_line.positions(), (std::vector<Vector3>{{0, 0}, {4, 0}}));
    m_line.setPositionCount(-3);
    EXPECT_EQ(m_line.positionCount(), 0);
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObjectAndTheBoxHoldsTheWidth) {
    m_line.setPositions({{0, 0}, {4, 0}});
    m_line.setStartWidth(0.2f);
    m_line.setEndWidth(0.4f);
    m_object.transform().setPosition({10, 0, 0});

    // The points are still in world space here, so moving the object to x = 10 leaves the box
    // around 0 to 4.
    Bounds2D world = m_line.worldBounds();
    EXPECT_LE(world.min.x, -0.4f);
    EXPECT_GE(world.max.x, 4.4f);
    EXPECT_GE(world.max.y, 0.2f);

    m_line.setUseWorldSpace(false);
    world = m_line.worldBounds();
    EXPECT_NEAR(world.min.x, 10.0f - 0.6f, 1e-4f);

    DrawList list;
    m_line.Draw(list, world);
    list.ForEachBatch({}, [](const DrawBatch& batch) {
        EXPECT_FLOAT_EQ(batch.vertices[0].x, 10.0f);
        EXPECT_FLOAT_EQ(batch.vertices[2].x, 14.0f);
    });
    // The checks inside the callback would pass unnoticed if nothing were drawn, so the command
    // count is needed as well.
    EXPECT_EQ(list.commandCount(), 1u);
}

} // namespace
} // namespace engine
