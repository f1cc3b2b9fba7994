// The level's mechanisms on a host: a door's arbitration between the things in its sensor and its
// lock, a distributor's supply when its last object is carried off, a lift's end stops and its
// riders, and a ring that scores only what drops through it.

#include "tests/support/HostStage.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/GameLayers.hpp"
#include "game/effects/Root.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/mechanisms/Distributor.hpp"
#include "game/world/mechanisms/Door.hpp"
#include "game/world/mechanisms/LiftEngine.hpp"
#include "game/world/mechanisms/Ring.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Runs a host with the mechanisms' templates registered and gives the tests two views: the
// mechanisms' own state, and doorCalls, the door events as the recorder reported them. A repeated
// order shows only in the second, since IsOpen reads the same after it.
class Mechanisms : public ::testing::Test {
protected:
    Mechanisms() {
        RegisterWorldTemplates();
        Door::RegisterTemplates();
        Distributor::RegisterTemplates();
        LiftEngine::RegisterTemplates();
        Ring::RegisterTemplate();
        stage.StartHost();
        // Only level events of a door that carry an open field are kept, so other recorded events
        // cannot upset the exact comparisons of doorCalls.
        m_recording = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            if (event["type"] == "level" && event["event"] == "door" && event.contains("open")) {
                doorCalls.push_back(event["open"].get<bool>() ? "open" : "close");
            }
        });
    }

    // A small floating body, not of the ground, that the test moves about; a sensor when `sensor`.
    engine::Rigidbody2D& Visitor(const char* name, Vector2 at, bool sensor = false) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().setPosition(at);
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        // Kinematic, so gravity and pushes leave it alone and it stays where the test puts it.
        body.setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.setSize({0.4f, 0.4f});
        box.setIsTrigger(sensor);
        // Lets the body enter the physics at its starting place before a test moves it.
        stage.RunFrame();
        return body;
    }
    void MoveTo(engine::Rigidbody2D& body, Vector2 at) {
        body.setPosition(at);
        // The sensors get two frames to notice the move before the caller checks anything.
        stage.RunFrames(2);
    }
    engine::GameObject& Spawned(std::string_view templateName, Vector2 at) {
        engine::GameObject& object = *engine::Resources::Instantiate(templateName, {at.x, at.y, 0.0f});
        stage.Spawn(object);
        return object;
    }

    HostStage stage;
    std::vector<std::string> doorCalls;

private:
    // Declared after doorCalls and so destroyed before it: the callback writes into that vector.
    engine::Subscription m_recording;
};

// Sensor of a door at the origin: 5 wide, from its floor (y = -0.5) 2.9 up.
constexpr Vector2 INSIDE_DOOR{0.0f, 0.5f};
// The sensor ends at x = 2.5 and a visitor's box reaches 0.2 to each side of its centre, so at 6
// its near edge stands at 5.8, clear of the door.
constexpr Vector2 OUTSIDE_DOOR{6.0f, 0.5f};

TEST_F(Mechanisms, ADoorOpensForTheFirstInsideAndClosesOnlyWhenTheLastHasLeft) {
    Door& door = *Spawned(Door::TEMPLATE_NAME, {}).GetComponent<Door>();
    engine::Rigidbody2D& coinSensor = Visitor("Sensor", OUTSIDE_DOOR, true);
    MoveTo(coinSensor, INSIDE_DOOR);
    EXPECT_TRUE(doorCalls.empty()) << "another object's sensor, such as a coin's, is not counted";
    engine::Rigidbody2D& first = Visitor("First", OUTSIDE_DOOR);
    engine::Rigidbody2D& second = Visitor("Second", OUTSIDE_DOOR);
    MoveTo(first, INSIDE_DOOR);
    MoveTo(second, {0.3f, 0.5f});
    EXPECT_EQ(doorCalls, (std::vector<std::string>{"open"}));
    // One of two leaves. A door that closed at every exit would have added a close by the next
    // check.
    MoveTo(first, OUTSIDE_DOOR);
    EXPECT_EQ(doorCalls, (std::vector<std::string>{"open"})) << "the second is still inside";
    EXPECT_TRUE(door.IsOpen());
    MoveTo(second, OUTSIDE_DOOR);
    EXPECT_EQ(doorCalls, (std::vector<std::string>{"open", "close"}));
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(Mechanisms, ALockedDoorStaysShutAndUnlockingOpensItOnlyAtTheNextEntry) {
    Door& door = *Spawned(Door::LOCKED_TEMPLATE_NAME, {}).GetComponent<Door>();
    ASSERT_TRUE(door.Locked());
    engine::Rigidbody2D& visitor = Visitor("Visitor", OUTSIDE_DOOR);
    MoveTo(visitor, INSIDE_DOOR);
    EXPECT_TRUE(doorCalls.empty());
    // The visitor is still inside while the lock comes off, which is what separates unlocking from
    // entering.
    door.SetLock(false);
    stage.RunFrames(2);
    EXPECT_FALSE(door.Locked());
    EXPECT_TRUE(doorCalls.empty()) << "unlocking moves no leaf";
    // Leaving and coming back makes a fresh entry, the thing the door opens for.
    MoveTo(visitor, OUTSIDE_DOOR);
    EXPECT_FALSE(door.IsOpen());
    MoveTo(visitor, INSIDE_DOOR);
    EXPECT_TRUE(door.IsOpen());
    // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(doorCalls.empty());
    EXPECT_EQ(doorCalls.back(), "open");

    // Locked while open, it stays open when the sensor empties.
    const std::size_t callsWhileOpen = doorCalls.size();
    door.SetLock(true);
    MoveTo(visitor, OUTSIDE_DOOR);
    EXPECT_EQ(doorCalls.size(), callsWhileOpen);
    EXPECT_TRUE(door.IsOpen());
}

TEST_F(Mechanisms, ADistributorRefillsWhenItsLastObjectIsCarriedJustBeyondItsReach) {
    Distributor& distributor = *Spawned(Distributor::CRATE_TEMPLATE_NAME, {}).GetComponent<Distributor>();
    ASSERT_EQ(distributor.Made(), 1);
    engine::GameObject* const first = distributor.LastObject();
    ASSERT_NE(first, nullptr);
    // Held where it is: no floor here to stop its fall.
    auto* body = first->GetComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.0f);
    body->setVelocity({0.0f, 0.0f});
    EXPECT_EQ(first->transform().parent(), &distributor.transform());
    stage.RunFrames(50);
    EXPECT_EQ(distributor.Made(), 1) << "an object that stays put is not replaced";

    const Vector2 spawn(distributor.m_spawn->position());
    // A tenth of a unit past the limit, sideways only, so the distance from the spawn point is
    // just over m_maxSpawnDistance.
    body->setPosition({spawn.x + distributor.m_maxSpawnDistance + 0.1f, spawn.y});
    const float tick = Distributor::TICK;
    // Two ticks counted in frames; the cast rounds down, and the two spare frames make up for
    // that.
    const int withinTwoTicks = static_cast<int>(2.0f * tick / engine::Time::fixedDeltaTime()) + 2;
    int frames = 0;
    while (distributor.Made() == 1 && frames < withinTwoTicks) {
        stage.RunFrame();
        ++frames;
    }
    EXPECT_EQ(distributor.Made(), 2) << "after " << frames << " frames";
    // One frame is allowed for rounding; a refill any sooner would mean the distributor had not
    // waited out a tick.
    EXPECT_GE(frames, static_cast<int>(tick / engine::Time::fixedDeltaTime()) - 1) << "it waits a tick first";
    EXPECT_NE(distributor.LastObject(), first);
    EXPECT_EQ(first->transform().parent(), &Root::Transform()) << "the carried one is let go to the scene";
    EXPECT_NEAR(first->transform().position().x, spawn.x + distributor.m_maxSpawnDistance + 0.1f, 1e-3f);
}

TEST_F(Mechanisms, ALiftRestsExactlyAtBothEndsAndNeverPassesThem) {
    engine::GameObject& lift = *engine::Resources::Instantiate(LiftEngine::TEMPLATE_NAME, {0.0f, 0.0f, 0.0f});
    engine::GameObject& end = *engine::Resources::Instantiate(LiftEngine::END_TEMPLATE_NAME, {0.0f, 4.0f, 0.0f});
    LiftEngine& engineOfLift = *lift.GetComponent<LiftEngine>();
    // Set before the first frame, so the lift starts with its end and times known.
    engineOfLift.m_endPoint = end.transform();
    engineOfLift.m_moveTime = 1.0f;
    engineOfLift.m_sleepTime = 0.5f;
    stage.RunFrame();
    const float bottom = engineOfLift.m_lift->position().y;
    // The end was placed 4 above the lift, so the top is measured from wherever the platform
    // really starts.
    const float top = bottom + 4.0f;
    float lowest = bottom;
    float highest = bottom;
    bool restedAtTop = false;
    bool restedAtBottomAgain = false;
    // Must outlast a rise, a rest and a descent, or restedAtBottomAgain stays false.
    for (int frame = 0; frame < 250; ++frame) {
        stage.RunFrame();
        const float y = engineOfLift.m_lift->position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        if (!engineOfLift.Moving()) {
            if (engineOfLift.AtEnd()) {
                EXPECT_FLOAT_EQ(y, top) << frame;
                // From here on a rest away from the end counts as the return; before this, the
                // lift may simply not have left yet.
                restedAtTop = true;
            } else if (restedAtTop) {
                EXPECT_FLOAT_EQ(y, bottom) << frame;
                restedAtBottomAgain = true;
            }
        }
    }
    EXPECT_TRUE(restedAtTop);
    EXPECT_TRUE(restedAtBottomAgain);
    EXPECT_GE(lowest, bottom - 1e-4f);
    EXPECT_LE(highest, top + 1e-4f);
}

TEST_F(Mechanisms, ALiftCarriesAPlayerStandingOnItsDeckAlongWithIt) {
    engine::GameObject& lift = *engine::Resources::Instantiate(LiftEngine::TEMPLATE_NAME, {0.0f, 0.0f, 0.0f});
    engine::GameObject& end = *engine::Resources::Instantiate(LiftEngine::END_TEMPLATE_NAME, {6.0f, 0.0f, 0.0f});
    LiftEngine& engineOfLift = *lift.GetComponent<LiftEngine>();
    engineOfLift.m_endPoint = end.transform();
    engineOfLift.m_moveTime = 1.0f;
    engineOfLift.m_sleepTime = 0.5f;
    stage.RunFrame();
    // The deck's top is the floor of the lift's cell, y = -0.5.
    // A player standing still on the deck: its controller holds its own sideways speed at zero.
    engine::GameObject& rider = engine::GameObject::Create("Rider");
    rider.setLayer(PLAYER_LAYER);
    rider.transform().setPosition(Vector2{0.5f, -0.25f});
    auto& riderBody = rider.AddComponent<engine::Rigidbody2D>();
    riderBody.setFreezeRotation(true);
    rider.AddComponent<engine::BoxCollider2D>().setSize({0.5f, 0.5f});
    // Kept as an offset from the lift, because both should travel 6 to the right; a rider left
    // behind would end about 6 off, far past the 0.15 allowed.
    const float riderFromDeck = 0.5f - engineOfLift.m_lift->position().x;
    const auto standStill = [&] {
        // Only the sideways speed is cleared; the vertical one stays, so gravity keeps pressing
        // the rider to the deck.
        riderBody.setVelocity({0.0f, riderBody.velocity().y});
        stage.RunFrame();
    };
    while (!engineOfLift.AtEnd()) {
        standStill();
    }
    for (int frame = 0; frame < 5; ++frame) {
        standStill();
    }
    EXPECT_NEAR(rider.transform().position().x - engineOfLift.m_lift->position().x, riderFromDeck, 0.15f)
        << "it kept its place on the deck";
    // The rider's centre rests 0.25 above the deck at y = -0.5; below that height it has fallen
    // off.
    EXPECT_GT(rider.transform().position().y, -0.5f) << "still standing on it";
}

TEST_F(Mechanisms, ARingScoresWhatDropsThroughItAndNothingThatComesUpOrGoesAcross) {
    engine::GameObject& object = *engine::Resources::Instantiate(Ring::TEMPLATE_NAME, {0.0f, 0.0f, 0.0f});
    const Ring& ring = *object.GetComponent<Ring>();
    stage.RunFrame();
    struct Pass {
        const char* what;
        Vector2 from, through, to;
        int goals;
    };
    // Goals add up over all passes: expected stays 0 through the first three and becomes 1 after
    // the last. The third comes down to 0.1 above the centre and returns, so entering from above
    // alone is not enough.
    const Pass passes[] = {
        {"up from below", {0.0f, -2.0f}, {0.0f, 0.0f}, {0.0f, 2.0f}, 0},
        {"across", {-2.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, 0},
        {"in from above and back up", {0.0f, 2.0f}, {0.0f, 0.1f}, {0.0f, 2.0f}, 0},
        {"down through", {0.0f, 2.0f}, {0.0f, 0.0f}, {0.0f, -2.0f}, 1},
    };
    int expected = 0;
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        engine::Rigidbody2D& ball = Visitor(pass.what, pass.from);
        MoveTo(ball, pass.through);
        MoveTo(ball, pass.to);
        expected += pass.goals;
        EXPECT_EQ(ring.Goals(), expected);
        // Gone before the next pass, so no earlier ball is left near the ring to be counted.
        engine::Destroy(ball.gameObject());
        stage.RunFrame();
    }
}

} // namespace
