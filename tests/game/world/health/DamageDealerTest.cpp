/*
 * Checks that a damage dealer answers a collision, an entered trigger and a particle hit only when
 * the matching switch is on, and that Impulse gives its body the speed it draws. Each row of the
 * table builds a dealer and a victim above it, runs the stage long enough for them to meet, and
 * compares two results: the dealer's DamageApplied events, counted in dealt, and the value left in
 * the victim's Health. Together they show that a hit was both reported and carried out by the
 * server.
 */
#include "game/world/health/DamageDealer.hpp"

#include "tests/support/HostStage.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/world/health/Health.hpp"
#include "game/world/health/Impulse.hpp"

#include <gtest/gtest.h>

namespace {

// How a victim meets the dealer.
enum class Contact { Collision, Trigger, Particles };

struct Switches {
    bool collision;
    bool trigger;
    bool particles;
};

// A dealer at the origin (a solid box, a trigger box, or an emitter shooting up at what is above
// it), and a body that falls onto it or hangs in the particles' way, with or without a health.
class DealerFixture : public ::testing::Test {
protected:
    DealerFixture() { stage.StartHost(); }

    DamageDealer& Dealer(Contact contact, Switches switches) {
        engine::GameObject& object = engine::GameObject::Create("Dealer");
        // Inactive while it is put together, so the dealer first wakes with its damage and
        // switches already set.
        object.SetActive(false);
        if (contact == Contact::Particles) {
            auto& particles = object.AddComponent<engine::ParticleSystem>();
            engine::ParticleSettings& settings = particles.settings();
            // No steady stream and one burst of a single particle, so a case can count one hit at
            // the most.
            settings.rateOverTime = 0.0f;
            settings.bursts = {{0.0f, 1}};
            settings.startSpeed = 10.0f;
            settings.startLifetime = 2.0f;
            settings.shape.angle = 0.0f;
            settings.collision.collidesWith = 1;
        } else {
            object.AddComponent<engine::BoxCollider2D>().setIsTrigger(contact == Contact::Trigger);
        }
        auto& dealer = object.AddComponent<DamageDealer>();
        dealer.m_damage = 2;
        dealer.m_reactToCollision = switches.collision;
        dealer.m_reactToTrigger = switches.trigger;
        dealer.m_onParticleCollision = switches.particles;
        object.SetActive(true);
        // The newest dealer takes over the subscription, so dealt follows the latest one made.
        m_counting = dealer.DamageApplied.Add([this] { ++dealt; });
        return dealer;
    }

    engine::GameObject& Victim(bool withHealth, bool hanging) {
        engine::GameObject& object = engine::GameObject::Create("Victim");
        object.transform().setPosition({0.0f, 2.0f, 0.0f});
        object.AddComponent<engine::NetworkIdentity>();
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        // Particles come to the victim, so it hangs still at y = 2; for the boxes it must fall
        // onto the dealer.
        body.setGravityScale(hanging ? 0.0f : 3.0f);
        object.AddComponent<engine::BoxCollider2D>();
        if (withHealth) {
            object.AddComponent<Health>().m_maxValue = 5;
        }
        stage.Spawn(object);
        return object;
    }

    HostStage stage;
    int dealt = 0;

private:
    engine::Subscription m_counting;
};

TEST_F(DealerFixture, EachContactCountsOnlyWithItsOwnSwitchAndOnlyForABodyWithAHealth) {
    struct Case {
        const char* what;
        Contact contact;
        Switches switches;
        bool withHealth;
        int dealt;
    };
    // Each row with its own switch off has at least one other switch on, so a dealer that mixed up
    // the switches would fail.
    const Case cases[] = {
        {"a collision with the switch on", Contact::Collision, {true, false, false}, true, 1},
        {"a collision with the switch off", Contact::Collision, {false, true, true}, true, 0},
        {"a trigger entered with the switch on", Contact::Trigger, {false, true, false}, true, 1},
        {"a trigger entered with only the collision switch on",
         Contact::Trigger,
         {true, false, false},
         true,
         0},
        {"a particle hit with the switch on", Contact::Particles, {false, false, true}, true, 1},
        {"a particle hit with the switch off", Contact::Particles, {true, true, false}, true, 0},
        {"a collision with a body that has no health", Contact::Collision, {true, true, true}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dealt = 0;
        DamageDealer& dealer = Dealer(c.contact, c.switches);
        engine::GameObject& victim = Victim(c.withHealth, c.contact == Contact::Particles);
        stage.RunFrames(50);
        EXPECT_EQ(dealt, c.dealt);
        if (const Health* health = victim.GetComponent<Health>()) {
            // From 5, one hit of 2 leaves 3 and none leaves 5.
            EXPECT_EQ(health->Value(), 5 - 2 * c.dealt) << "the server applied each request";
        }
        // Both are removed and a frame is run, so the next row does not meet leftovers at the same
        // place.
        engine::Destroy(dealer.gameObject());
        engine::NetworkServer::Get().Destroy(victim);
        stage.RunFrames(1);
    }
    DamageDealer& dealer = Dealer(Contact::Collision, {true, true, true});
    // dealt still holds the last row's 0, so any count now would come from this call.
    dealer.ApplyDamage(nullptr);
    EXPECT_EQ(dealt, 0) << "no body";
}

TEST(Impulse, StartsItsBodyWithTheDrawnSpeedAlongTheDrawnAngle) {
    HostStage stage;
    engine::GameObject& object = engine::GameObject::Create("Thrown");
    object.SetActive(false);
    // Without gravity, the frame that follows cannot change the upward speed.
    object.AddComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
    auto& impulse = object.AddComponent<Impulse>();
    // Both ends of each range are equal, which leaves the draw no choice: 90 degrees at speed 2
    // gives (0, 2).
    impulse.m_angle = {90.0f, 90.0f};
    impulse.m_force = {2.0f, 2.0f};
    object.SetActive(true);
    stage.RunFrame();
    const engine::Vector2 velocity = object.GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(velocity.y, 2.0f, 1e-5f);
}

} // namespace
