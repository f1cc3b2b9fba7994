/*
 * Checks which target a round detector picks and what it announces as targets hide, leave, return
 * or are destroyed. The fixture writes its three events into one list of strings, so a test
 * compares both their order and their number. Targets are moved by setting their position, and a
 * few frames are run after each change so that the detector can make its passes before the list is
 * read.
 */
#include "game/enemies/detectors/CircleDetector.hpp"

#include "EnemyStage.hpp"

#include "engine/net/NetworkIdentity.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A detector of radius 3 at the origin, every event it raises written down with the target's name.
class Detection : public ::testing::Test {
protected:
    Detection() {
        engine::GameObject& object = engine::GameObject::Create("Eye");
        // Kept inactive until the radius, masks and tick rate are set, so that it does not start
        // on default values.
        object.SetActive(false);
        object.AddComponent<engine::NetworkIdentity>();
        detector = &object.AddComponent<CircleDetector>();
        detector->m_radius = 3.0f;
        detector->m_targetMask = 1 << TARGET_LAYER;
        detector->m_obstacleMask = 1 << WALL_LAYER;
        detector->m_tickRate = 1;
        object.SetActive(true);
        // Makes one listener per event, each putting its own word before the target's name. A null
        // target is written as "none", which is what a miss looks like in the list.
        const auto note = [this](const char* what) {
            return [this, what](engine::Rigidbody2D* target) {
                seen.push_back(std::string(what) + " " +
                               (target != nullptr ? target->gameObject().name() : "none"));
            };
        };
        m_listening.push_back(detector->TargetDetected.Add(note("detected")));
        m_listening.push_back(detector->TargetChanged.Add(note("changed")));
        m_listening.push_back(detector->TargetMissed.Add(note("missed")));
        // Spawned after the listeners are added, so that an early event is not lost.
        stage.Spawn(object);
    }

    static void MoveTo(engine::GameObject& target, engine::Vector2 position) {
        target.transform().setPosition(position);
    }

    EnemyStage stage;
    CircleDetector* detector = nullptr;
    std::vector<std::string> seen;

private:
    // Keeps the subscriptions for as long as the fixture lives.
    std::vector<engine::Subscription> m_listening;
};

TEST_F(Detection, ATargetBehindAWallIsNotSeenAndStepsIntoViewWithOneAnnouncement) {
    // The wall spans x 1 to 1.4 and y -1 to 1, across the straight line from the eye to the player
    // at x 2.
    EnemyStage::Wall({1.0f, -1.0f}, {1.4f, 1.0f});
    engine::GameObject& player = stage.Target("Player", {2.0f, 0.0f});
    stage.RunFrames(5);
    EXPECT_TRUE(seen.empty()) << "inside the radius, behind the wall";
    // Still 2 away and inside the radius of 3, but the line to it now runs straight up, clear of
    // the wall.
    MoveTo(player, {0.0f, 2.0f});
    stage.RunFrames(5);
    EXPECT_EQ(seen, std::vector<std::string>{"detected Player"});
    EXPECT_TRUE(detector->IsDetected());
    EXPECT_EQ(detector->Target(), player.GetComponent<engine::Rigidbody2D>());
}

TEST_F(Detection, TheTargetIsStickyIsReplacedWhenItLeavesAndIsMissedWhenNobodyIsLeft) {
    engine::GameObject& first = stage.Target("First", {1.0f, 0.0f});
    stage.RunFrames(3);
    // Both stand 1 away on opposite sides, so distance cannot decide between them; the first is
    // kept because it was already the target.
    engine::GameObject& second = stage.Target("Second", {-1.0f, 0.0f});
    stage.RunFrames(5);
    EXPECT_EQ(seen, std::vector<std::string>{"detected First"}) << "the first stays while it is in view";
    // At 10 it is far outside the radius, while the second is still in view, so the target changes
    // without a miss in between.
    MoveTo(first, {10.0f, 0.0f});
    stage.RunFrames(5);
    MoveTo(second, {-10.0f, 0.0f});
    stage.RunFrames(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"detected First", "changed Second", "missed none"}));
    EXPECT_FALSE(detector->IsDetected());

    // The second returns alone and becomes the target before the first comes back, so destroying
    // it forces a replacement.
    MoveTo(second, {0.0f, 1.0f});
    stage.RunFrames(3);
    MoveTo(first, {0.0f, -1.0f});
    stage.RunFrames(3);
    EXPECT_EQ(seen.back(), "detected Second");
    // Cleared so that the comparison below covers only what the destruction causes: one change and
    // no miss.
    seen.clear();
    engine::NetworkServer::Get().Destroy(second);
    stage.RunFrames(5);
    EXPECT_EQ(seen, std::vector<std::string>{"changed First"}) << "a destroyed target is replaced";
    engine::NetworkServer::Get().Destroy(first);
    stage.RunFrames(5);
    EXPECT_EQ(seen.back(), "missed none") << "and lost when nobody is left";
}

TEST_F(Detection, ACandidateWithoutANetworkIdentityIsAnnouncedAsNoTarget) {
    // Built by hand because Target would add a network identity. Its layer and distance of 1 still
    // make it a candidate.
    engine::GameObject& rock = engine::GameObject::Create("Rock");
    rock.setLayer(TARGET_LAYER);
    rock.transform().setPosition({1.0f, 0.0f});
    rock.AddComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
    rock.AddComponent<engine::BoxCollider2D>();
    stage.RunFrames(4);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "detected none");
    EXPECT_FALSE(detector->IsDetected()) << "id 0 resolves to no target on every client";
}

} // namespace
