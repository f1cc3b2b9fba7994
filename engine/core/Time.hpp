#pragma once
// Game time (scaled by the time scale) and real time, both in seconds, advanced by the frame loop.
// Physics and `FixedUpdate` run in fixed steps of `fixedDeltaTime` drawn from an accumulator of
// scaled time; during a fixed step `deltaTime` reads the fixed step.

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    // Clamped to [0, 100]; 0 freezes game time, fixed steps and game-time waits.
    static void setTimeScale(float scale);
    static long long frameCount();
    static bool inFixedTimeStep();
};

// The clock itself, owned by the engine; `Time` reads the running engine's clock.
class Clock {
public:
    static constexpr float FIXED_STEP = 0.02f;
    // At most this much game time is simulated per frame, so a stall never snowballs.
    static constexpr float MAX_FRAME_DELTA = 0.1f;

    // Starts a frame of `realDelta` real seconds; returns how many fixed steps it owes.
    int BeginFrame(float realDelta);
    void BeginFixedStep();
    void EndFixedStep();

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = FIXED_STEP;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    long long frameCount = 0;
    bool inFixedStep = false;

private:
    double m_accumulator = 0.0;
};

} // namespace engine
