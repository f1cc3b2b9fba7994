/*
 * Runs a laser frame by frame and compares its beam's active state with the expected one shortly
 * before and after each of four switches.
 */
#include "game/enemies/hazards/Laser.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Laser, KeepsItsBeatOnForTheDelayAndActiveTimeThenOffForTheSleepTimeThenOnForTheActiveTime) {
    HeadlessEngine engine;
    engine::GameObject& object = engine::GameObject::Create("Laser");
    engine::GameObject& beam = engine::GameObject::Create("Beam", &object.transform());
    auto& laser = object.AddComponent<Laser>();
    laser.m_laserRoot = beam;
    laser.m_delay = 1.0f;
    laser.m_activeTime = 2.0f;
    laser.m_sleepTime = 3.0f;
    const double start = engine::Time::timeAsDouble();
    struct Moment {
        double at;
        bool on;
    };
    // The first stretch is 1 + 2 = 3 s on, then 3 s off until 6, on until 8 and off until 11. The
    // moments must stay in rising order, since the loop below can only move time forward.
    for (const Moment m : {Moment{2.9, true}, Moment{3.1, false}, Moment{5.9, false}, Moment{6.1, true},
                           Moment{7.9, true}, Moment{8.1, false}, Moment{10.9, false}, Moment{11.1, true}}) {
        while (engine::Time::timeAsDouble() - start < m.at) {
            engine.RunFrame(engine::Time::fixedDeltaTime());
        }
        EXPECT_EQ(beam.activeSelf(), m.on) << m.at << " s";
    }
}

} // namespace
