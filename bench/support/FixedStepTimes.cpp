/*
 * Splits the cost of each fixed step in two. The clock reading between the physics step and the
 * frame ends one span and starts the other, and both are stored at the same index, which is what
 * lets Whole add them pairwise.
 */
#include "bench/support/FixedStepTimes.hpp"

#include "bench/support/Timing.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics2D.hpp"

namespace bench {

std::vector<double> FixedStepTimes::Whole() const {
    std::vector<double> whole;
    whole.reserve(physics.size());
    for (std::size_t i = 0; i < physics.size(); ++i) {
        whole.push_back(physics[i] + rest[i]);
    }
    return whole;
}

FixedStepTimes TimeFixedSteps(engine::Engine& engine, int steps, const std::function<void(int)>& beforeStep) {
    FixedStepTimes times;
    engine::Physics2D::setAutoSimulation(false);
    for (int step = 0; step < steps; ++step) {
        // The default is an empty function, and calling that would throw.
        if (beforeStep) {
            beforeStep(step);
        }
        const auto start = Clock::now();
        engine::Physics2D::Simulate(engine::Clock::FIXED_STEP);
        const auto simulated = Clock::now();
        engine.RunFrame(engine::Clock::FIXED_STEP);
        const auto end = Clock::now();
        times.physics.push_back(Milliseconds(start, simulated));
        times.rest.push_back(Milliseconds(simulated, end));
    }
    // Switched on whatever it was before the call.
    engine::Physics2D::setAutoSimulation(true);
    return times;
}

} // namespace bench
