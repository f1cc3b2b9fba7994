/*
 * Checks when contact messages reach the objects on either side of a collision or a trigger
 * overlap, and what they carry. ContactLog components append to two logs owned by the fixture, so
 * the lines outlive the objects that wrote them. A test builds its scene, runs whole fixed steps
 * and then compares the logs, folded where the number of stays depends on timing. m_zoneLog
 * belongs to the zone or the floor, m_visitorLog to the box that meets it.
 */
#include "PhysicsTest.hpp"

#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"

namespace physics_test {
namespace {

using engine::Physics2D;
using Lines = std::vector<std::string>;

class ContactTrackerTest : public PhysicsTest {
protected:
    // A static trigger zone at the origin and a box that flies through it from the left.
    void FlyThroughZone() {
        // Without gravity the visitor keeps its course. At 5 units a second and 0.02 s a step it
        // moves 0.1 a step, so it starts to overlap the zone after about 15 steps, with its centre
        // at x = -1.5, and is clear of it after about 45, at x = 1.5.
        Physics2D::setGravity(Vector2::zero());
        GameObject& zone = Box("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, std::nullopt);
        zone.GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        zone.AddComponent<ContactLog>(m_zoneLog);
        m_visitor = &Box("Visitor", {-3.0f, 0.0f});
        m_visitor->AddComponent<ContactLog>(m_visitorLog);
        Body(*m_visitor).setVelocity({5.0f, 0.0f});
    }

    Lines m_zoneLog;
    Lines m_visitorLog;
    GameObject* m_visitor = nullptr;
};

TEST_F(ContactTrackerTest, CollisionEnterReachesBothSidesOnceWithTheirOwnView) {
    GameObject& floor = Floor();
    floor.AddComponent<ContactLog>(m_zoneLog);
    GameObject& box = Box("Box", {0.0f, 2.0f});
    auto& boxLog = box.AddComponent<ContactLog>(m_visitorLog);
    Steps(100);
    EXPECT_EQ(m_visitorLog, Lines{"Box collision Floor"});
    EXPECT_EQ(m_zoneLog, Lines{"Floor collision Box"});

    // This is the box's view: collider and rigidbody name the other side, otherCollider and
    // otherRigidbody its own. The floor has no body, hence the null.
    const engine::Collision2D& seen = *boxLog.lastCollision;
    EXPECT_EQ(seen.collider.get(), floor.GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(seen.otherCollider.get(), box.GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(seen.rigidbody.get(), nullptr);
    EXPECT_EQ(seen.otherRigidbody.get(), &Body(box));
    EXPECT_EQ(seen.gameObject(), &floor);
    ASSERT_FALSE(seen.contacts.empty());
    EXPECT_NEAR(seen.contacts[0].normal.y, 1.0f, 1e-4f) << "the normal points from the floor to the box";
    EXPECT_NEAR(seen.contacts[0].point.y, 0.0f, 0.05f);
    // The box falls 1.5 units before it lands and reaches about 5.4 units a second. The value is
    // the other side's velocity minus its own, 0 - (-5.4), so it is positive here and negative in
    // the floor's view.
    EXPECT_GT(seen.relativeVelocity.y, 4.0f) << "the floor comes up at the falling box";

    const engine::Collision2D& floorView = *floor.GetComponent<ContactLog>()->lastCollision;
    EXPECT_NEAR(floorView.contacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_LT(floorView.relativeVelocity.y, -4.0f);
}

TEST_F(ContactTrackerTest, TriggerReportsEnterStayExitToBothSides) {
    FlyThroughZone();
    Steps(60);
    EXPECT_EQ(Folded(m_zoneLog), (Lines{"Zone enter Visitor", "Zone stay Visitor", "Zone exit Visitor"}));
    EXPECT_EQ(Folded(m_visitorLog), (Lines{"Visitor enter Zone", "Visitor stay Zone", "Visitor exit Zone"}));
    EXPECT_GT(m_zoneLog.size(), 10u) << "a stay for every step inside";
}

TEST_F(ContactTrackerTest, TriggerExitIsDeliveredWhenTheVisitorLeavesTheSimulation) {
    struct Way {
        const char* name;
        std::function<void(GameObject&)> leave;
        bool visitorHearsExit; // only while its object stays alive and active
    };
    const std::vector<Way> ways = {
        {"destroyed", [](GameObject& visitor) { engine::Destroy(visitor); }, false},
        {"deactivated", [](GameObject& visitor) { visitor.SetActive(false); }, false},
        {"collider disabled",
         [](GameObject& visitor) { visitor.GetComponent<engine::BoxCollider2D>()->setEnabled(false); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        FlyThroughZone();
        // After 25 steps the visitor's centre is near x = -0.5, well inside the zone, so an exit
        // seen later comes from the way it left and not from its flight.
        Steps(25);
        ASSERT_EQ(m_zoneLog.back(), "Zone stay Visitor");
        way.leave(*m_visitor);
        Steps(10);
        EXPECT_EQ(Folded(m_zoneLog), (Lines{"Zone enter Visitor", "Zone stay Visitor", "Zone exit Visitor"}));
        // A visitor that was destroyed or deactivated gets no exit, so its last line is still a
        // stay.
        EXPECT_EQ(m_visitorLog.back() == "Visitor exit Zone", way.visitorHearsExit);
        for (GameObject* object : engine::Engine::Get().scenes().activeScene().rootObjects()) {
            engine::Destroy(*object);
        }
        // Destroyed objects go at the end of the frame. Running one before the logs are cleared
        // keeps late lines out of the next round, which builds new objects with the same names.
        Steps(1);
        m_zoneLog.clear();
        m_visitorLog.clear();
    }
}

TEST_F(ContactTrackerTest, SceneChangeTellsSurvivorsOfTheirExitsAndTheLeavingSceneNothing) {
    engine::SceneManager::Register("PhysicsTriggerLevel", [this](engine::Scene&) {
        GameObject& zone = Box("Zone", {0.0f, 0.0f}, {4.0f, 4.0f}, std::nullopt);
        zone.GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        zone.AddComponent<ContactLog>(m_zoneLog);
    });
    engine::SceneManager::Register("PhysicsEmptyLevel", [](engine::Scene&) {});
    m_engine.scenes().LoadScene("PhysicsTriggerLevel");
    Physics2D::setGravity(Vector2::zero());
    GameObject& survivor = Box("Survivor", {0.0f, 0.0f});
    survivor.AddComponent<ContactLog>(m_visitorLog);
    // Carries the survivor over the next load, so its overlap ends because the zone goes and not
    // because it moved.
    engine::DontDestroyOnLoad(survivor);
    Steps(5);
    m_engine.scenes().LoadScene("PhysicsEmptyLevel");
    Steps(5);
    EXPECT_EQ(Folded(m_visitorLog),
              (Lines{"Survivor enter Zone", "Survivor stay Zone", "Survivor exit Zone"}));
    EXPECT_EQ(Folded(m_zoneLog), (Lines{"Zone enter Survivor", "Zone stay Survivor"}));
}

TEST_F(ContactTrackerTest, ResizingTouchingCollidersReportsNothingNew) {
    GameObject& floor = Floor();
    floor.AddComponent<ContactLog>(m_zoneLog);
    GameObject& box = Box("Box", {0.0f, 0.5f});
    GameObject& zone = Box("Zone", {0.0f, 0.5f}, {3.0f, 3.0f}, std::nullopt);
    zone.GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
    box.AddComponent<ContactLog>(m_visitorLog);
    Steps(30);
    // The box keeps its height and both overlaps hold after the change, so a contact that was
    // dropped and made again would show up as an extra line.
    box.GetComponent<engine::BoxCollider2D>()->setSize({1.2f, 1.0f});
    zone.GetComponent<engine::BoxCollider2D>()->setSize({3.5f, 3.0f});
    Steps(30);
    EXPECT_EQ(Folded(m_visitorLog), (Lines{"Box collision Floor", "Box enter Zone", "Box stay Zone"}));
    EXPECT_EQ(m_zoneLog, Lines{"Floor collision Box"});
}

TEST_F(ContactTrackerTest, IgnoredLayerPairNeverTouches) {
    engine::LayerMask::SetLayerName(8, "Ghost");
    engine::LayerMask::SetLayerName(9, "Ground");
    const int ghost = engine::LayerMask::NameToLayer("Ghost");
    const int ground = engine::LayerMask::NameToLayer("Ground");
    Physics2D::IgnoreLayerCollision(ghost, ground);
    // Asked in the reverse order, as the pair counts the same both ways.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ground, ghost));

    GameObject& floor = Floor();
    floor.setLayer(ground);
    floor.AddComponent<ContactLog>(m_zoneLog);
    GameObject& box = Box("Box", {0.0f, 1.0f});
    box.setLayer(ghost);
    // One second of free fall is about 5 units, enough to take the box from y = 1 past the floor's
    // underside at y = -1.
    Steps(50);
    EXPECT_TRUE(m_zoneLog.empty());
    EXPECT_LT(box.transform().position().y, -2.0f) << "the box fell through the floor";

    // Switching the pair back on catches a second box; the first is already below.
    Physics2D::IgnoreLayerCollision(ghost, ground, false);
    Box("Second", {0.0f, 1.0f}).setLayer(ghost);
    Steps(50);
    EXPECT_EQ(m_zoneLog, Lines{"Floor collision Second"});
}

} // namespace
} // namespace physics_test
