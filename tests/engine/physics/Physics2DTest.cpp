/*
 * Checks the ray, line and circle queries of Physics2D: what they find, in which order, and how
 * masks, the global switches and a filter per call change the result. Most tests place the same
 * row of three boxes, whose left and right faces lie at x = 2.5 and 3.5, 5.5 and 6.5, and 8.5 and
 * 9.5, and compare the names of the colliders found. The queries run straight after the objects
 * are set up, without a physics step, so they must see new and changed colliders at once.
 */
#include "PhysicsTest.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"

#include <algorithm>

namespace physics_test {
namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::RaycastHit2D;

class Physics2DTest : public PhysicsTest {
protected:
    // Boxes of width 1 centred at x = 3, 6 and 9 on the x axis; the middle one is a trigger.
    void Row() {
        m_near = &Box("Near", {3.0f, 0.0f});
        // This box has a body, so that a hit has a rigid body to report; without gravity it stays
        // in the row when a test runs a frame.
        Body(*m_near).setGravityScale(0.0f);
        m_trigger = &Box("Trigger", {6.0f, 0.0f}, Vector2::one(), std::nullopt);
        m_trigger->GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        m_far = &Box("Far", {9.0f, 0.0f}, Vector2::one(), std::nullopt);
    }

    // Keeps the order of the hits, so comparing the names also checks that the nearest comes
    // first. The colliders must still exist when this is called.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : hits) {
            names.push_back(hit.collider->gameObject().name());
        }
        return names;
    }

    // Null until Row() has run.
    GameObject* m_near = nullptr;
    GameObject* m_trigger = nullptr;
    GameObject* m_far = nullptr;
};

TEST_F(Physics2DTest, RaycastReportsTheNearestHitWithItsDetails) {
    Row();
    // The direction is 2 long on purpose: distance must still come out in world units, 2.5 to the
    // near face, and fraction as 2.5 / 20 = 0.125 of the ray's length.
    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.25f}, {2.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 2.5f / 20.0f, 1e-5f);
    EXPECT_EQ(hit.rigidbody.get(), &Body(*m_near));
    EXPECT_EQ(hit.transform.get(), &m_near->transform());

    // The ray ends at x = 2, half a unit before the near box.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.25f}, Vector2::right(), 2.0f)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 2.0f}, Vector2::right())) << "passes above the row";
    EXPECT_FALSE(Physics2D::Raycast({3.0f, 3.0f}, Vector2::zero())) << "no direction, no ray";
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, Vector2::right(), 20.0f, 0)) << "empty mask";
}

TEST_F(Physics2DTest, TriggersCountOnlyWhileQueriesHitTriggers) {
    Row();
    // In the gap between the near box, which ends at x = 3.5, and the trigger, which begins at
    // 5.5.
    const Vector2 start{4.0f, 0.0f};
    EXPECT_EQ(Physics2D::Raycast(start, Vector2::right()).collider->gameObject().name(), "Trigger");
    EXPECT_EQ(Names(Physics2D::RaycastAll(start, Vector2::right())),
              (std::vector<std::string>{"Trigger", "Far"}));
    // The circle covers x = 5 to 7 and so reaches the trigger alone.
    EXPECT_EQ(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 1.0f).size(), 1u);

    Physics2D::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast(start, Vector2::right()).collider->gameObject().name(), "Far");
    EXPECT_EQ(Names(Physics2D::RaycastAll(start, Vector2::right())), (std::vector<std::string>{"Far"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 1.0f).empty());
}

TEST_F(Physics2DTest, RayStartingInsideAColliderReportsItOnlyWhenAskedTo) {
    Row();
    // Inside the near box, off its centre, so that the reported point can be told from the box's
    // position.
    const Vector2 inside{3.2f, 0.1f};
    const RaycastHit2D hit = Physics2D::Raycast(inside, Vector2::right());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_EQ(hit.point, inside);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.fraction, 0.0f);
    // There is no face to take a normal from at the start, so the hit carries the reverse of the
    // ray's direction.
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);
    EXPECT_EQ(Names(Physics2D::RaycastAll(inside, Vector2::right())),
              (std::vector<std::string>{"Near", "Trigger", "Far"}));

    // The near box is now passed over completely; its far face at x = 3.5 is not reported either.
    Physics2D::setQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast(inside, Vector2::right()).collider->gameObject().name(), "Trigger");
    EXPECT_EQ(Names(Physics2D::RaycastAll(inside, Vector2::right())),
              (std::vector<std::string>{"Trigger", "Far"}));
}

TEST_F(Physics2DTest, AFilterPerCallOverridesTheSwitchesForThatCallOnly) {
    Row();
    const Vector2 inside{3.2f, 0.1f};
    const struct {
        bool hitTriggers;
        bool startInColliders;
        // A field left out falls back to the global switch. With both switches off and only
        // hitTriggers set to true, the trigger is found but the near box, where the ray starts, is
        // still skipped, which leaves Trigger and Far.
        engine::QueryFilter filter;
        std::vector<std::string> hits;
    } cases[] = {
        {true, true, {}, {"Near", "Trigger", "Far"}},
        {true, true, {.hitTriggers = false}, {"Near", "Far"}},
        {true, true, {.startInColliders = false}, {"Trigger", "Far"}},
        {true, true, {false, false}, {"Far"}},
        {false, false, {}, {"Far"}},
        {false, false, {.hitTriggers = true}, {"Trigger", "Far"}},
        {false, false, {.startInColliders = true}, {"Near", "Far"}},
        {false, false, {true, true}, {"Near", "Trigger", "Far"}},
    };
    for (const auto& c : cases) {
        Physics2D::setQueriesHitTriggers(c.hitTriggers);
        Physics2D::setQueriesStartInColliders(c.startInColliders);
        const auto label = ::testing::Message() << "switches " << c.hitTriggers << c.startInColliders
                                                << ", first hit " << c.hits.front();
        EXPECT_EQ(Names(Physics2D::RaycastAll(inside, Vector2::right(), 20.0f,
                                              Physics2D::DefaultRaycastLayers, c.filter)),
                  c.hits)
            << label;
        // The single query must agree with the first entry of the list for the same filter.
        const RaycastHit2D first =
            Physics2D::Raycast(inside, Vector2::right(), 20.0f, Physics2D::DefaultRaycastLayers, c.filter);
        ASSERT_TRUE(first) << label;
        EXPECT_EQ(first.collider->gameObject().name(), c.hits.front()) << label;
        // The switches must read as they were set above, which shows that the filter did not write
        // to them.
        EXPECT_EQ(Physics2D::queriesHitTriggers(), c.hitTriggers) << label;
        EXPECT_EQ(Physics2D::queriesStartInColliders(), c.startInColliders) << label;
    }
    // The last case left this switch off, and then the overlap would be empty even if the filter
    // were ignored.
    Physics2D::setQueriesHitTriggers(true);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 1.0f, Physics2D::DefaultRaycastLayers,
                                            {.hitTriggers = false})
                    .empty())
        << "overlaps take the filter too";
}

TEST_F(Physics2DTest, RaycastAllListsEveryColliderOnceNearestFirst) {
    Row();
    // A closed outline crossed twice counts once, at its nearer crossing.
    auto& ring = GameObject::Create("Ring").AddComponent<engine::EdgeCollider2D>();
    // The ray along y = 0 crosses the sides at x = 11 and x = 13. The nearer one is the side that
    // closes the loop, from (11, 1) back to (11, -1).
    ring.setPoints({{11.0f, -1.0f}, {13.0f, -1.0f}, {13.0f, 1.0f}, {11.0f, 1.0f}});
    ring.setLoop(true);
    auto& ball = GameObject::Create("Ball").AddComponent<engine::CircleCollider2D>();
    // Moved after the collider was added, so the query has to follow the transform. The ball's
    // near side is then at x = 0.75.
    ball.transform().setPosition({1.0f, 0.0f});
    ball.setRadius(0.25f);

    const auto hits = Physics2D::RaycastAll({-1.0f, 0.0f}, Vector2::right());
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Ball", "Near", "Trigger", "Far", "Ring"}));
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    }));
    // From the start at x = -1 to the ring's side at x = 11.
    EXPECT_NEAR(hits.back().distance, 12.0f, 1e-4f);
    EXPECT_NEAR(hits.back().normal.x, -1.0f, 1e-4f);

    // The line ends at the trigger's centre, so it has crossed the face at x = 5.5 but stops short
    // of the far box.
    EXPECT_EQ(Names(Physics2D::LinecastAll({-1.0f, 0.0f}, {6.0f, 0.0f})),
              (std::vector<std::string>{"Ball", "Near", "Trigger"}));
    EXPECT_EQ(Physics2D::Linecast({9.2f, 0.0f}, {4.0f, 0.0f}).collider->gameObject().name(), "Far")
        << "a line starting inside the far box reports it";
}

TEST_F(Physics2DTest, OverlapCircleFindsCollidersOnTheMaskedLayers) {
    Row();
    engine::LayerMask::SetLayerName(10, "Items");
    m_far->setLayer(engine::LayerMask::NameToLayer("Items"));
    const auto namesOf = [](const std::vector<engine::Ref<Collider2D>>& colliders) {
        std::vector<std::string> names;
        for (const auto& collider : colliders) {
            names.push_back(collider->gameObject().name());
        }
        // Sorted because the test does not rely on the order in which an overlap lists its
        // colliders.
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(namesOf(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 3.0f)),
              (std::vector<std::string>{"Far", "Near", "Trigger"}));
    EXPECT_EQ(namesOf(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 2.0f)), (std::vector<std::string>{"Trigger"}))
        << "the near and far boxes lie 2.5 away";
    EXPECT_EQ(namesOf(Physics2D::OverlapCircleAll({6.0f, 0.0f}, 3.0f, engine::LayerMask::GetMask("Items"))),
              (std::vector<std::string>{"Far"}));
    // The top of the far box is at y = 0.5, so it lies 1.5 below the centre, just within the
    // radius of 1.6.
    EXPECT_EQ(Physics2D::OverlapCircle({9.0f, 2.0f}, 1.6f)->gameObject().name(), "Far");
    // The same circle finds nothing, as the box it reaches has moved to the "Items" layer.
    EXPECT_FALSE(Physics2D::OverlapCircle({9.0f, 2.0f}, 1.6f, engine::LayerMask::GetMask("Default")));
}

TEST_F(Physics2DTest, QueriesNeverSeeAColliderOnceItIsGone) {
    Row();
    engine::Destroy(*m_near);
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, Vector2::right()).collider->gameObject().name(), "Near")
        << "until the end of the frame the collider still exists";
    // Ends the frame, which completes the destruction; m_near must not be used from here on.
    Steps(1);
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, Vector2::right()).collider->gameObject().name(), "Trigger");
    // Unlike destruction, disabling takes the collider out of the queries at once, with no frame
    // in between.
    m_far->GetComponent<engine::BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, Vector2::right())),
              (std::vector<std::string>{"Trigger"}));
}

} // namespace
} // namespace physics_test
