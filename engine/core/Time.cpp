/*
 * Advances the engine's clock and exposes it through static getters. BeginFrame moves time forward
 * and returns the number of fixed steps owed; each step is bracketed by BeginFixedStep and
 * EndFixedStep, between which deltaTime and time read the fixed values.
 */
#include "engine/core/Time.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

namespace {
const Clock& clock() {
    return Engine::Get().clock();
}
} // namespace

float Time::deltaTime() {
    return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return clock().inFixedStep ? clock().fixedTime : clock().time;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return clock().unscaledTime;
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::setTimeScale(float scale) {
    Engine::Get().clock().timeScale = std::clamp(scale, 0.0f, 100.0f);
}
long long Time::frameCount() {
    return clock().frameCount;
}
bool Time::inFixedTimeStep() {
    return clock().inFixedStep;
}

int Clock::BeginFrame(float realDelta) {
    ++frameCount;
    unscaledDeltaTime = std::max(0.0f, realDelta);
    unscaledTime += unscaledDeltaTime;
    // The cap applies before the scale: a 0.5 s stall at scale 2 gives 0.1 * 2 = 0.2 s, or ten
    // steps of 0.02 s.
    deltaTime = std::min(unscaledDeltaTime, MAX_FRAME_DELTA) * timeScale;
    time += deltaTime;
    m_accumulator += deltaTime;
    // A tiny tolerance keeps 50 frames of 0.02 s from losing a step to rounding.
    const double tolerance = 1e-7;
    int steps = 0;
    // The remainder carries over: at scale 1, a first frame of 0.05 s owes two steps and leaves
    // 0.01 s, so a second one owes three.
    while (m_accumulator + tolerance >= fixedDeltaTime) {
        m_accumulator -= fixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Clock::BeginFixedStep() {
    inFixedStep = true;
    fixedTime += fixedDeltaTime;
}

void Clock::EndFixedStep() {
    inFixedStep = false;
}

} // namespace engine
