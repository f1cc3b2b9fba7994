/*
 * Runs particle systems through whole engine frames and checks emission, movement, lifetimes,
 * collisions, seeding and drawing. AddEmitter makes a quiet emitter that each test changes before
 * its first frame, and RunFrames then advances the engine in exact steps, so expected counts and
 * positions can be worked out by hand. Destruction takes effect when a frame runs, which is why
 * tests that reuse the engine run one more frame after cleaning up.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// Frames of 1/32 s, which binary floats hold exactly, so emission counts land on whole numbers.
constexpr float FRAME = 1.0f / 32.0f;

// Each test gets its own fixture and so a fresh engine. Emitters are returned by reference and
// must not be touched once their object has been destroyed.
class ParticleSystemTest : public ::testing::Test {
protected:
    // A still, never-ending emitter that emits nothing until told, with a fixed seed.
    ParticleSystem& AddEmitter(const std::string& name = "emitter",
                               const std::function<void(ParticleSettings&)>& configure = {}) {
        GameObject& object = GameObject::Create(name);
        auto& system = object.AddComponent<ParticleSystem>();
        ParticleSettings& settings = system.settings();
        settings.rateOverTime = 0.0f;
        settings.startLifetime = 10.0f;
        settings.startSpeed = 0.0f;
        // Long enough that no test reaches the end of the cycle unless it sets a shorter one.
        settings.duration = 100.0f;
        settings.useAutoRandomSeed = false;
        settings.randomSeed = 7;
        // The caller's changes come last and so override the defaults above. The system has not
        // played yet, so even a burst at time 0 set here still fires in the first frame.
        if (configure) {
            configure(settings);
        }
        return system;
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }

    HeadlessEngine m_engine;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheirCountsOverTheCycle) {
    struct Case {
        const char* what;
        std::function<void(ParticleSettings&)> configure;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {"10 per second for one second", [](ParticleSettings& s) { s.rateOverTime = 10.0f; }, 32, 10},
        {"a burst at 0.5 s, just before it",
         [](ParticleSettings& s) {
             // The 16th frame ends exactly at 0.5 s without firing: a frame takes in its start
             // time but not its end.
             s.bursts = {{0.5f, 7}};
         },
         16, 0},
        {"a burst at 0.5 s, just after it",
         [](ParticleSettings& s) {
             // The 17th frame starts at 0.5 s, so the burst belongs to it.
             s.bursts = {{0.5f, 7}};
         },
         17, 7},
        {"a burst of 2 repeated 3 times",
         [](ParticleSettings& s) {
             // Two particles, three times, 0.25 s apart: at 0, 0.25 and 0.5 s, which makes 6.
             s.bursts = {{0.0f, 2, 3, 0.25f}};
         },
         32, 6},
        {"a looping 0.5 s cycle fires its burst twice in a second",
         [](ParticleSettings& s) {
             s.duration = 0.5f;
             // Fires at 0.1 s and, in the second cycle, at 0.6 s.
             s.bursts = {{0.1f, 3}};
         },
         32, 6},
        {"a single 0.5 s cycle at 10 per second stops after 5",
         [](ParticleSettings& s) {
             s.duration = 0.5f;
             s.looping = false;
             // 0.5 s × 10 = 5. The run lasts 2 s to show that nothing follows, and the 10 s
             // lifetime keeps all five countable.
             s.rateOverTime = 10.0f;
         },
         64, 5},
        {"a burst at the very end of the cycle never fires",
         [](ParticleSettings& s) {
             s.duration = 0.5f;
             s.looping = false;
             // The cycle covers times from 0 up to but not including 0.5 s, so no frame takes this
             // burst in.
             s.bursts = {{0.5f, 4}};
         },
         32, 0},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = AddEmitter(c.what, c.configure);
        RunFrames(c.frames);
        EXPECT_EQ(system.particleCount(), c.expected) << c.what;
        Destroy(system.gameObject());
        // A frame of no length carries out the destruction without moving time on, so the next
        // case starts without this emitter.
        m_engine.RunFrame(0.0f);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemThenIsNotAlive) {
    ParticleSystem& system = AddEmitter("short lives", [](ParticleSettings& s) {
        s.duration = 0.1f;
        s.looping = false;
        s.startLifetime = 0.25f;
        s.bursts = {{0.0f, 5}};
    });
    RunFrames(7); // 7/32 s old
    EXPECT_EQ(system.particleCount(), 5);
    EXPECT_FALSE(system.isEmitting()) << "the 0.1 s cycle is over";
    // Alive covers more than emitting: particles left over from a finished cycle are enough.
    EXPECT_TRUE(system.isAlive());
    RunFrames(1); // 8/32 = 0.25 s old
    // Reaching the lifetime is enough to die, and 0.25 s is exactly eight frames, so this does not
    // hang on rounding.
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());

    ParticleSystem& ranged = AddEmitter("ranged lives", [](ParticleSettings& s) {
        // Two values form a range, from which each particle gets its own lifetime.
        s.startLifetime = {0.2f, 0.4f};
        s.bursts = {{0.0f, 50}};
    });
    RunFrames(6); // 0.1875 s: nobody has reached the shortest life yet
    EXPECT_EQ(ranged.particleCount(), 50);
    RunFrames(7); // 0.40625 s: everybody has passed the longest
    EXPECT_EQ(ranged.particleCount(), 0);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmittedWhileLocalOnesMoveWithTheEmitter) {
    // One particle rising at 1 unit per second.
    const auto oneParticle = [](ParticleSpace space) {
        // space is captured by value because the outer lambda has returned by the time the emitter
        // is configured.
        return [space](ParticleSettings& s) {
            s.simulationSpace = space;
            s.startSpeed = 1.0f;
            // With no opening angle the cone sends its particle straight up.
            s.shape.angle = 0.0f;
            s.bursts = {{0.0f, 1}};
        };
    };
    ParticleSystem& world = AddEmitter("world", oneParticle(ParticleSpace::World));
    ParticleSystem& local = AddEmitter("local", oneParticle(ParticleSpace::Local));
    world.transform().setPosition({1, 2, 0});
    local.transform().setPosition({1, 2, 0});
    RunFrames(1);

    // The particle already exists when the emitters move, so this jump is what tells the two
    // spaces apart.
    world.transform().setPosition({6, 2, 0});
    local.transform().setPosition({6, 2, 0});
    local.transform().setRotation(90.0f);
    RunFrames(1);
    ASSERT_EQ(world.particleCount(), 1);
    ASSERT_EQ(local.particleCount(), 1);
    // Emitted at (1, 2) and risen for two frames: (1, 2.0625), with no trace of the move to x = 6.
    const Vector2 left = world.WorldPosition(world.particles()[0]);
    EXPECT_NEAR(left.x, 1.0f, 1e-5f);
    EXPECT_NEAR(left.y, 2.0f + 2 * FRAME, 1e-5f);
    // Two frames up in its emitter's space, which now stands turned a quarter to the left.
    const Vector2 carried = local.WorldPosition(local.particles()[0]);
    // The local offset (0, 0.0625) turned 90 degrees to the left is (-0.0625, 0), which added to
    // (6, 2) gives (5.9375, 2).
    EXPECT_NEAR(carried.x, 6.0f - 2 * FRAME, 1e-5f);
    EXPECT_NEAR(carried.y, 2.0f, 1e-5f);
    // Minimum plus maximum is twice the centre, so 2 means the box is centred on x = 1, and 4 in
    // the next line that it is centred on y = 2.
    EXPECT_NEAR(world.worldBounds().min.x + world.worldBounds().max.x, 2.0f, 1e-4f) << "bounds stay with it";
    EXPECT_NEAR(local.worldBounds().min.y + local.worldBounds().max.y, 4.0f, 1e-4f) << "bounds go along";
}

TEST_F(ParticleSystemTest, WorldSpaceRateEmissionSpreadsAlongThePathTheEmitterTookInTheFrame) {
    ParticleSystem& trail = AddEmitter("trail", [](ParticleSettings& s) {
        s.simulationSpace = ParticleSpace::World;
        s.rateOverTime = 320.0f; // 10 per frame
    });
    RunFrames(1);
    const int first = trail.particleCount();
    ASSERT_EQ(first, 10);
    // The emitter jumps between frames, so the next frame has to spread its ten particles over the
    // whole step from 0 to 1.
    trail.transform().setPosition({1, 0, 0});
    RunFrames(1);
    ASSERT_EQ(trail.particleCount(), 20);
    std::vector<float> xs;
    // Nothing dies in two frames, so the new particles follow the first ten in the list.
    for (int i = first; i < 20; ++i) {
        xs.push_back(trail.particles()[static_cast<std::size_t>(i)].position.x);
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The first lands at 0.1 and the tenth at 1.0, exactly where the emitter now stands.
        EXPECT_NEAR(xs[i], 0.1f * static_cast<float>(i + 1), 1e-4f) << "evenly from the old place to the new";
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionLetsParticlesFinishThenRunsTheStopAction) {
    const ParticleStopAction actions[] = {ParticleStopAction::None, ParticleStopAction::Disable,
                                          ParticleStopAction::Destroy};
    for (const ParticleStopAction action : actions) {
        ParticleSystem& system = AddEmitter("stopping", [action](ParticleSettings& s) {
            // Two per frame, so four frames give the 8 expected below.
            s.rateOverTime = 64.0f;
            s.startLifetime = 0.25f;
            s.stopAction = action;
        });
        // The reference can be tested after the object is gone, which system itself cannot.
        const Ref<GameObject> object(system.gameObject());
        RunFrames(4);
        system.Stop();
        const int live = system.particleCount();
        EXPECT_EQ(live, 8);
        // Now 10/32 = 0.3125 s in: particles born in the first 0.0625 s have used up their 0.25 s,
        // later ones have not.
        RunFrames(6);
        EXPECT_GT(system.particleCount(), 0) << "the youngest are still alive";
        EXPECT_LT(system.particleCount(), live) << "and nothing new came";
        // The stop action has to wait for the last particle, not just for Stop.
        EXPECT_TRUE(object->activeSelf());
        RunFrames(2); // the last ones die in the second of these frames
        if (action == ParticleStopAction::Destroy) {
            EXPECT_FALSE(object) << "destroyed at the end of the frame its last particle died";
            // system went with its object, so the checks below must be skipped.
            continue;
        }
        ASSERT_TRUE(object);
        EXPECT_EQ(system.particleCount(), 0);
        // Disable keeps the object but switches it off; None leaves it active.
        EXPECT_EQ(object->activeSelf(), action == ParticleStopAction::None);
        Destroy(*object);
        RunFrames(1);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverEachLife) {
    ParticleSystem& system = AddEmitter("fading", [](ParticleSettings& s) {
        s.startLifetime = 1.0f;
        s.startSize = 0.5f;
        s.bursts = {{0.0f, 1}};
        s.sizeOverLifetime = {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}};
        s.colorOverLifetime = {{{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    });
    struct Key {
        int frames; // from the start: the particle's age in 1/32 s
        float size;
        Color color;
    };
    // Every entry runs 8 further frames, so the checks fall at ages 0.25, 0.5 and 0.75 s of a 1 s
    // life. Sizes are the start size times the curve: 0.5 × 1.5 = 0.75, 0.5 × 2 = 1 and 0.5 × 1 =
    // 0.5.
    const Key keys[] = {
        {8, 0.75f, {0.75f, 0.0f, 0.25f, 0.75f}},
        {8, 1.0f, {0.5f, 0.0f, 0.5f, 0.5f}},
        {8, 0.5f, {0.25f, 0.0f, 0.75f, 0.25f}},
    };
    for (const Key& key : keys) {
        RunFrames(key.frames);
        ASSERT_EQ(system.particleCount(), 1);
        const auto& particle = system.particles()[0];
        EXPECT_NEAR(system.CurrentSize(particle), key.size, 1e-5f) << "at age " << particle.age;
        const Color color = system.CurrentColor(particle);
        EXPECT_NEAR(color.r, key.color.r, 1e-5f);
        EXPECT_NEAR(color.b, key.color.b, 1e-5f);
        EXPECT_NEAR(color.a, key.color.a, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheLiveOnesAndFreedRoomIsFilledAgain) {
    ParticleSystem& system = AddEmitter("capped", [](ParticleSettings& s) {
        s.maxParticles = 20;
        s.startLifetime = 0.25f;
        s.duration = 0.5f;
        // Both bursts ask for more than the cap, so only 20 of each 50 are made.
        s.bursts = {{0.0f, 50}, {0.375f, 50}};
    });
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 20);
    // After eight frames the first 20 reach 0.25 s and die, which frees all the room.
    RunFrames(7);
    EXPECT_EQ(system.particleCount(), 0);
    // The second burst is due at 12/32 = 0.375 s and so fires in the 13th frame, before the 0.5 s
    // cycle repeats.
    RunFrames(5);
    EXPECT_EQ(system.particleCount(), 20);
    // Asking directly does not get round the cap either.
    system.Emit(5);
    EXPECT_EQ(system.particleCount(), 20);
}

TEST_F(ParticleSystemTest, GameTimeDrivesTheSimulationAndPauseFreezesIt) {
    ParticleSystem& system = AddEmitter("falling", [](ParticleSettings& s) {
        s.simulationSpace = ParticleSpace::World;
        s.gravityModifier = 1.0f;
        s.bursts = {{0.0f, 1}};
    });
    RunFrames(2);
    // Looks the particle up afresh on each call, so it needs the single particle to be alive.
    const auto height = [&] { return system.particles()[0].position.y; };
    const float fallen = height();
    EXPECT_LT(fallen, 0.0f);

    Time::setTimeScale(0.0f);
    RunFrames(3);
    // Exact equality is meant: with game time at a standstill not even a tiny step may be added.
    EXPECT_EQ(height(), fallen) << "a frozen game freezes its particles";
    // Put back before pausing, so that the next standstill is due to Pause alone.
    Time::setTimeScale(1.0f);

    system.Pause();
    RunFrames(3);
    EXPECT_EQ(height(), fallen);
    EXPECT_TRUE(system.isPaused());
    EXPECT_FALSE(system.isPlaying());
    const float cycleTime = system.time();
    system.Play();
    EXPECT_EQ(system.time(), cycleTime) << "Play resumes a paused cycle where it was";
    RunFrames(1);
    EXPECT_LT(height(), fallen);
    // The burst belongs to time 0, so a Play that restarted the cycle would have made a second
    // particle.
    EXPECT_EQ(system.particleCount(), 1) << "resuming does not fire the burst again";
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndPlayDrawsOnceFromTheGlobalStream) {
    const auto varied = [](ParticleSettings& s) {
        s.startLifetime = {1.0f, 3.0f};
        s.startSpeed = {1.0f, 4.0f};
        s.startSize = {0.1f, 0.5f};
        s.startRotation = {0.0f, 360.0f};
        s.startColor = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
        s.shape.type = ParticleShape::Type::Circle;
        s.shape.radius = 2.0f;
        s.bursts = {{0.0f, 30}};
    };
    const auto snapshot = [](const ParticleSystem& system) {
        std::vector<float> values;
        for (const auto& p : system.particles()) {
            // Takes in values from each random range and from the shape, so one draw out of order
            // shows up as a difference.
            values.insert(values.end(), {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.rotation,
                                         p.startSize, p.startColor.r, p.lifetime});
        }
        return values;
    };
    ParticleSystem& first = AddEmitter("first", varied);
    ParticleSystem& second = AddEmitter("second", varied);
    ParticleSystem& other = AddEmitter("other seed", [&](ParticleSettings& s) {
        varied(s);
        s.randomSeed = 8;
    });
    // Taken before the first frame, because that is when the emitters start playing and would draw
    // a seed.
    const Random::State before = Random::state();
    RunFrames(1);
    EXPECT_EQ(Random::state(), before) << "fixed seeds leave the global stream alone";
    EXPECT_EQ(snapshot(first), snapshot(second));
    EXPECT_NE(snapshot(first), snapshot(other));

    // Auto seeds: each Play takes exactly one draw, so the same global seed gives the same particles.
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        Random::InitState(2024);
        ParticleSystem& seeded = AddEmitter("auto", [&](ParticleSettings& s) {
            varied(s);
            s.useAutoRandomSeed = true;
        });
        // Works out what the global stream looks like after exactly one draw, then rewinds it so
        // that the frame below starts from the same seed. The three emitters above are still
        // there, but their fixed seeds leave the stream alone.
        Random::InitState(2024);
        Random::NextUInt();
        const Random::State afterOneDraw = Random::state();
        Random::InitState(2024);
        RunFrames(1);
        EXPECT_EQ(Random::state(), afterOneDraw);
        runs.push_back(snapshot(seeded));
        Destroy(seeded.gameObject());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(ParticleSystemTest, ADestroyedEmitterCanLeaveItsParticlesToFinishButASceneChangeTakesThemAlong) {
    const auto leaving = [](ParticleSettings& s) {
        s.simulationSpace = ParticleSpace::World;
        s.startLifetime = 0.5f;
        s.startSpeed = 1.0f;
        s.shape.angle = 0.0f;
        // One particle per frame.
        s.rateOverTime = 32.0f;
        // Without this setting the particles would have no stated reason to outlive their emitter;
        // the scene change at the end shows its limit.
        s.finishParticlesOnDestroy = true;
    };
    SceneManager::Register("ParticleRemainsTest",
                           [this, leaving](Scene&) { AddEmitter("missile trail", leaving); });
    SceneManager::Register("ParticleRemainsNext", [](Scene&) {});
    m_engine.scenes().LoadScene("ParticleRemainsTest");
    auto* trail = FindObjectOfType<ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    trail->transform().setPosition({3, 0, 0});
    RunFrames(4);
    // Copied, because the originals go with the emitter destroyed below.
    const std::vector<ParticleSystem::Particle> before(trail->particles().begin(), trail->particles().end());
    ASSERT_EQ(before.size(), 4u);

    Destroy(trail->gameObject()); // from now on it is no longer updated
    RunFrames(1);
    const auto systems = FindObjectsOfType<ParticleSystem>();
    // The old emitter is gone and exactly one new object carries its particles.
    ASSERT_EQ(systems.size(), 1u);
    ParticleSystem& remains = *systems[0];
    EXPECT_EQ(remains.gameObject().name(), "missile trail particles");
    ASSERT_EQ(remains.particleCount(), 4);
    EXPECT_NEAR(remains.WorldPosition(remains.particles()[0]).x, 3.0f, 1e-5f);
    RunFrames(1);
    EXPECT_FALSE(remains.isEmitting());
    EXPECT_EQ(remains.particleCount(), 4);
    // Two frames have passed but only one step was made: the particles stood still in the frame
    // that handed them over.
    EXPECT_NEAR(remains.particles()[0].position.y, before[0].position.y + FRAME, 1e-5f) << "still moving";
    const Ref<GameObject> remainsObject(remains.gameObject());
    // With the frame before, the remains get 16 frames or 0.5 s, a whole lifetime, so even the
    // youngest particle is gone.
    RunFrames(15);
    EXPECT_FALSE(remainsObject) << "it destroys itself once the last particle is gone";

    m_engine.scenes().LoadScene("ParticleRemainsTest");
    // Gives the emitter live particles, so there is something the scene change could wrongly leave
    // behind.
    RunFrames(4);
    m_engine.scenes().LoadScene("ParticleRemainsNext");
    RunFrames(1);
    EXPECT_TRUE(FindObjectsOfType<ParticleSystem>().empty());
}

// Four particles rising at 8 units per second from the origin towards a ceiling box whose underside
// is at y = 1, in world or local space; the fourth case's box is a trigger.
TEST_F(ParticleSystemTest, CollisionsEndOrBounceTheParticlesThatMeetCollidersOnTheMaskAndReportEachHit) {
    // Installed here, before the loop creates its first collider.
    InstallPhysics(m_engine);
    struct Case {
        const char* what;
        int mask;
        bool trigger;
        ParticleSpace space;
        float bounce;
        float lifetimeLoss;
        int hits;
        int alive;
        float speedAfter; // upwards, units per second; 8 when nothing was hit
    };
    // The box is on layer 8, so 1 << 8 selects it and 1 << 9 does not. A bounce of 0.5 turns 8
    // upwards into 4 downwards, and a lifetime loss of 1 ends the particle at its first hit.
    const Case cases[] = {
        {"hits end them", 1 << 8, false, ParticleSpace::World, 0.0f, 1.0f, 4, 0, 0.0f},
        {"a bounce at half speed keeps them", 1 << 8, false, ParticleSpace::World, 0.5f, 0.0f, 4, 4, -4.0f},
        {"in local space too", 1 << 8, false, ParticleSpace::Local, 0.5f, 0.0f, 4, 4, -4.0f},
        {"a trigger is passed through", 1 << 8, true, ParticleSpace::World, 0.0f, 1.0f, 0, 4, 8.0f},
        {"a layer off the mask is passed through", 1 << 9, false, ParticleSpace::World, 0.0f, 1.0f, 0, 4,
         8.0f},
        {"no mask, no collisions", 0, false, ParticleSpace::World, 0.0f, 1.0f, 0, 4, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& ceiling = GameObject::Create("ceiling");
        ceiling.setLayer(8);
        ceiling.transform().setPosition({0.0f, 1.5f, 0.0f});
        auto& box = ceiling.AddComponent<BoxCollider2D>();
        box.setIsTrigger(c.trigger);
        ParticleSystem& system = AddEmitter(c.what, [&c](ParticleSettings& s) {
            s.simulationSpace = c.space;
            s.startSpeed = 8.0f;
            s.shape.angle = 0.0f;
            s.bursts = {{0.0f, 4}};
            s.collision = {c.mask, c.bounce, c.lifetimeLoss};
        });
        std::vector<const Collider2D*> hit;
        const Subscription listening =
            system.collided.Add([&hit](const ParticleHit& h) { hit.push_back(&h.collider); });
        // Each frame covers 8/32 = 0.25 units, so free particles end up at 1.5, in the middle of
        // the box.
        RunFrames(6); // 0.1875 s: 1.5 units up, unless stopped at 1

        // Four hits for four particles: a bounce is reported once, not again in the frames after
        // it.
        EXPECT_EQ(static_cast<int>(hit.size()), c.hits);
        // Also true for an empty list, so it relies on the count above. The pointers are only
        // compared while the box still exists.
        EXPECT_TRUE(std::all_of(hit.begin(), hit.end(), [&box](const Collider2D* h) { return h == &box; }));
        ASSERT_EQ(system.particleCount(), c.alive);
        for (const ParticleSystem::Particle& particle : system.particles()) {
            EXPECT_NEAR(particle.velocity.y, c.speedAfter, 1e-4f);
            // Particles that hit must be at or below the underside; the others are at 1.5, within
            // the looser limit.
            EXPECT_LE(system.WorldPosition(particle).y, c.hits > 0 ? 1.0f : 2.0f);
        }
        Destroy(ceiling);
        Destroy(system.gameObject());
        // Carries out both destructions, so the next case meets only its own ceiling.
        RunFrames(1);
    }
}

TEST_F(ParticleSystemTest, AllParticlesDrawAsOneBatchOfQuadsWithTheChosenBlend) {
    ParticleSystem& system = AddEmitter("sparks", [](ParticleSettings& s) {
        s.blend = BlendMode::Additive;
        s.startSize = 0.5f;
        s.startRotation = 45.0f;
        s.bursts = {{0.0f, 12}};
    });
    system.transform().setPosition({2, 1, 0});
    RunFrames(1);
    DrawList list;
    // The system's own bounds serve as the visible area, so nothing is left out as off screen.
    system.Draw(list, system.worldBounds());
    int batches = 0;
    list.ForEachBatch({}, [&](const DrawBatch& batch) {
        ++batches;
        EXPECT_EQ(batch.blend, BlendMode::Additive);
        EXPECT_NE(batch.texture, nullptr) << "the soft dot";
        // Twelve particles with four corners each.
        ASSERT_EQ(batch.vertices.size(), 48u);
        // A quad 0.5 across turned by 45 degrees has its top-left corner 0.354 left of its centre.
        EXPECT_NEAR(batch.vertices[0].x, 2.0f - 0.35355f, 1e-4f);
        EXPECT_NEAR(batch.vertices[0].y, 1.0f, 1e-4f);
    });
    // Counted outside the callback, since its checks would not run at all without a batch.
    EXPECT_EQ(batches, 1);
    const Bounds2D bounds = system.worldBounds();
    // Half the size, 0.25, would be too little: the box has to make room for the corners of the
    // turned quad.
    EXPECT_LE(bounds.min.x, 2.0f - 0.35355f);
    EXPECT_GE(bounds.max.y, 1.0f + 0.35355f);
}

} // namespace
} // namespace engine
