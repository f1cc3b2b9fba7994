// Painting through the core and the touch surface: which cell a point picks, the eraser, strokes as
// undo steps, a second finger cancelling a stroke, clearing, and a core without a layer.

#include "tests/game/editor/EditorFixture.hpp"

#include "game/editor/MapEditHistory.hpp"

#include <array>

namespace {

constexpr std::uint32_t GROUND = engine::TileData::Brush(1).value;
constexpr std::uint32_t EMPTY = engine::TileData::EMPTY_VALUE;

class MapEditorCoreTest : public EditorFixture {
protected:
    MapEditorCoreTest() {
        m_core.SetCurrentLayer("Ground");
        m_core.SetCurrentItem(GROUND);
    }
    std::uint32_t At(int x, int y) const { return Ground().GetTile(x, y).value; }
};

TEST_F(MapEditorCoreTest, APointPicksTheCellThatHoldsItFlooringNegativePositions) {
    struct Case {
        engine::Vector2 world;
        int x;
        int y;
    };
    constexpr std::array<Case, 6> CASES{{
        {{0.5f, 0.5f}, 0, 0},
        {{-0.5f, -0.5f}, -1, -1},
        {{-0.0001f, 2.0f}, -1, 2},
        {{-3.2f, -7.9f}, -4, -8},
        // Just short of a border counts as on it.
        {{0.9999999f, 1.9999999f}, 1, 2},
        {{5.0f, -1.0f}, 5, -1},
    }};
    for (const Case& c : CASES) {
        m_core.SetTile(c.world);
        EXPECT_EQ(At(c.x, c.y), GROUND) << c.world.x << ", " << c.world.y;
    }
    EXPECT_EQ(Ground().tileCount(), static_cast<int>(CASES.size()));

    // The layer's own offset counts: its local space is what is divided into cells.
    Ground().transform().setPosition({0.5f, 0.0f, 0.0f});
    m_core.SetTile({0.2f, 10.5f});
    EXPECT_EQ(At(-1, 10), GROUND);
}

TEST_F(MapEditorCoreTest, TheEraserEmptiesCellsAndAnUnchangedCellIsNoStep) {
    m_core.SetTile({0.5f, 0.5f});
    m_core.SetTile({0.5f, 0.5f});
    EXPECT_EQ(m_core.History().UndoCount(), 1u) << "painting a cell with its own value changes nothing";
    m_core.SetCurrentItem(EMPTY);
    m_core.SetTile({0.5f, 0.5f});
    EXPECT_EQ(At(0, 0), EMPTY);
    EXPECT_EQ(Ground().tileCount(), 0);
    ASSERT_TRUE(m_core.Undo());
    EXPECT_EQ(At(0, 0), GROUND);
}

TEST_F(MapEditorCoreTest, AFingerStrokeIsOneUndoStepAndRedoPaintsItAgain) {
    m_core.ChangeEditorState(true);
    // Screen centre is the world origin; 60 pixels a cell at a half-height of 6 on 720 pixels. The
    // finger moves four cells in one frame: the cells between are painted too.
    Stroke({670.0f, 390.0f}, {910.0f, 390.0f}, 1);
    for (int x = 0; x <= 4; ++x) {
        EXPECT_EQ(At(x, 0), GROUND) << x;
    }
    EXPECT_EQ(m_core.History().UndoCount(), 1u);
    ASSERT_TRUE(m_core.Undo());
    EXPECT_EQ(Ground().tileCount(), 0);
    ASSERT_TRUE(m_core.Redo());
    EXPECT_EQ(Ground().tileCount(), 5);

    // A tap paints the one cell it touches.
    Touch(0, engine::FingerAction::Down, {670.0f, 510.0f});
    Frame();
    Touch(0, engine::FingerAction::Up, {670.0f, 510.0f});
    Frame();
    EXPECT_EQ(At(0, 2), GROUND);
    EXPECT_EQ(m_core.History().UndoCount(), 2u);
}

TEST_F(MapEditorCoreTest, InViewModeFingersPaintNothing) {
    Stroke({670.0f, 390.0f}, {910.0f, 390.0f});
    EXPECT_EQ(Ground().tileCount(), 0);
}

TEST_F(MapEditorCoreTest, ASecondFingerPutsBackTheStrokeAndNeitherPaintsNorMovesTheCamera) {
    m_core.ChangeEditorState(true);
    Touch(0, engine::FingerAction::Down, {670.0f, 390.0f});
    Frame();
    Touch(0, engine::FingerAction::Move, {790.0f, 390.0f});
    Frame();
    ASSERT_GT(Ground().tileCount(), 0) << "one finger paints";
    Touch(1, engine::FingerAction::Down, {400.0f, 200.0f});
    Frame();
    EXPECT_EQ(Ground().tileCount(), 0) << "the first finger's paint is taken back";
    Touch(0, engine::FingerAction::Move, {900.0f, 300.0f});
    Touch(1, engine::FingerAction::Move, {300.0f, 100.0f});
    Frame();
    Touch(1, engine::FingerAction::Up, {300.0f, 100.0f});
    Frame();
    Touch(0, engine::FingerAction::Move, {1000.0f, 300.0f});
    Frame();
    Touch(0, engine::FingerAction::Up, {1000.0f, 300.0f});
    Frame();
    EXPECT_EQ(Ground().tileCount(), 0) << "the finger left down paints nothing";
    EXPECT_EQ(CameraPoint(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_camera.orthographicSize(), 6.0f);
    EXPECT_FALSE(m_core.History().CanUndo());
}

TEST_F(MapEditorCoreTest, ClearingIsOneStepThatUndoPutsBack) {
    m_core.SetTile({-40.5f, 0.5f});
    m_core.SetTile({40.5f, 3.5f});
    m_core.ClearLayer();
    EXPECT_EQ(Ground().tileCount(), 0);
    ASSERT_TRUE(m_core.Undo());
    EXPECT_EQ(At(-41, 0), GROUND);
    EXPECT_EQ(At(40, 3), GROUND);
}

TEST_F(MapEditorCoreTest, WithoutACurrentLayerPaintingClearingAndHidingDoNothing) {
    m_core.SetTile({0.5f, 0.5f});
    m_core.SetCurrentLayer("Lava");
    EXPECT_EQ(m_core.CurrentTilemap(), nullptr);
    m_core.SetTile({1.5f, 0.5f});
    m_core.ClearLayer();
    m_core.SetLayerVisibility(false);
    EXPECT_EQ(Ground().tileCount(), 1);
    EXPECT_TRUE(Ground().visible());
}

TEST_F(MapEditorCoreTest, TheDrawPanelShowsOnlyInDrawMode) {
    engine::GameObject& panel = engine::GameObject::Create("Palette");
    m_core.m_ui = &panel;
    m_core.ChangeEditorState(true);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(m_core.EditorState(), EditorState::Draw);
    m_core.ChangeEditorState(false);
    EXPECT_FALSE(panel.activeSelf());
}

} // namespace
