#include "game/ui/hud/ExitMarker.hpp"

#include "HudFixture.hpp"

namespace {

using engine::Vector3;

TEST(ExitMarkerPath, TheNearestPointOfTheFirstNearestSegmentWins) {
    const std::vector<Vector3> square{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    struct Case {
        Vector3 target;
        Vector3 nearest;
    };
    const Case cases[] = {
        {{-5, 4, 0}, {0, 4, 0}},    // beside the first segment
        {{4, 15, 0}, {4, 10, 0}},   // above the second
        {{20, 20, 0}, {10, 10, 0}}, // past a corner: the segment's end
        {{-3, -3, 0}, {0, 0, 0}},   // the corner both the first and the last segment share: the first
        {{5, 5, 0}, {0, 5, 0}},     // the centre is as near to all four sides: the first is kept
    };
    for (const Case& c : cases) {
        const Vector3 found = ExitMarker::NearestPathPoint(square, c.target);
        EXPECT_EQ(found, c.nearest) << c.target.x << "," << c.target.y;
    }
    EXPECT_EQ(ExitMarker::NearestPathPoint({{1, 1, 0}, {1, 1, 0}}, {5, 5, 0}), (Vector3{1, 1, 0}));
}

// The marker's rectangle is the screen less 100 pixels on each side; the camera shows x from -10.67 to
// 10.67 and y from -6 to 6 world units, 60 pixels a unit.
class ExitMarkerTest : public HudFixture {
protected:
    ExitMarkerTest() {
        engine::ui::RectTransform& area =
            Widget("ExitMarker", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-200, -200}, {}});
        marker = &area.gameObject().AddComponent<ExitMarker>();
        pointer =
            &Widget("Pointer", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {}}, &area.transform());
        marker->m_marker = pointer;
    }
    void PlaceExit(engine::Vector2 position) {
        engine::GameObject& exit = engine::GameObject::Create("Exit");
        exit.setTag(std::string(ExitMarker::EXIT_TAG));
        exit.transform().setPosition(position);
        m_exit = &exit.transform();
    }
    Vector3 Pointer() const { return pointer->transform().position(); }

    ExitMarker* marker = nullptr;
    engine::ui::RectTransform* pointer = nullptr;
    engine::Transform* m_exit = nullptr;
};

TEST_F(ExitMarkerTest, OnScreenItSitsOnTheExitPointingDownOffScreenItRunsAlongTheBorder) {
    PlaceExit({2.0f, 1.0f});
    Frame();
    EXPECT_NEAR(Pointer().x, 640 + 120, 1e-3f);
    EXPECT_NEAR(Pointer().y, 360 + 60, 1e-3f);
    EXPECT_FLOAT_EQ(pointer->transform().rotation(), -180.0f);
    EXPECT_TRUE(marker->path().empty());

    m_exit->setPosition({30.0f, 1.0f}); // far right, level with the pointer's old place
    Frame();
    ASSERT_EQ(marker->path().size(), 5u);
    EXPECT_NEAR(Pointer().x, 1180, 1e-3f);
    EXPECT_NEAR(Pointer().y, 420, 1e-3f);
    EXPECT_NEAR(pointer->transform().rotation(), -90.0f, 1e-3f); // up turned to the right

    m_exit->setPosition({0.0f, -40.0f}); // below
    Frame();
    EXPECT_NEAR(Pointer().y, 100, 1e-3f);
    EXPECT_NEAR(std::abs(pointer->transform().rotation()), 180.0f, 1e-3f);
}

TEST_F(ExitMarkerTest, ALevelWithoutAnExitHidesThePointer) {
    Frame();
    EXPECT_FALSE(marker->hasExit());
    EXPECT_FALSE(pointer->gameObject().activeSelf());
}

} // namespace
