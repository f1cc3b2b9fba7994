#pragma once
// Timing of fixed steps with the physics step apart from the rest of the frame: the physics step is
// run by hand and timed on its own, then a frame, which then owes no step of its own, runs the
// components' fixed updates and everything else but drawing.

#include <functional>
#include <vector>

namespace engine {
class Engine;
} // namespace engine

namespace bench {

struct FixedStepTimes {
    // Milliseconds of each step, in order.
    std::vector<double> physics;
    std::vector<double> rest;

    // Physics and rest of each step added together.
    std::vector<double> Whole() const;
};

// Runs `steps` fixed steps and times them; `beforeStep` (given the step's index) runs untimed before
// each. Automatic physics simulation is off while they run and on again afterwards.
FixedStepTimes TimeFixedSteps(engine::Engine& engine, int steps,
                              const std::function<void(int)>& beforeStep = {});

} // namespace bench
