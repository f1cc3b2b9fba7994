/*
 * Keeps one list of steps per stage in a function-local static, so steps can be added at any time.
 * Run leaves its list in place: a second run repeats the steps, and one added during a run waits
 * for the next.
 */
#include "game/core/data/ContextStartup.hpp"

#include <array>
#include <vector>

namespace {

std::array<std::vector<std::function<void()>>, 2>& Steps() {
    static std::array<std::vector<std::function<void()>>, 2> steps;
    return steps;
}

std::vector<std::function<void()>>& StepsOf(ContextStartup::Stage stage) {
    return Steps()[stage == ContextStartup::Stage::BeforeLoad ? 0 : 1];
}

} // namespace

void ContextStartup::Add(Stage stage, std::function<void()> step) {
    StepsOf(stage).push_back(std::move(step));
}

void ContextStartup::Run(Stage stage) {
    // A copy, so a step that adds steps cannot invalidate the walk.
    const std::vector<std::function<void()>> steps = StepsOf(stage);
    for (const auto& step : steps) {
        step();
    }
}

void ContextStartup::Clear() {
    for (auto& steps : Steps()) {
        steps.clear();
    }
}
