/*
 * Identifies a run by the engine's run id, so singletons compare plain numbers.
 */
#include "game/core/singletons/SingletonRun.hpp"

#include "engine/core/Engine.hpp"

std::uint64_t SingletonRun::Current() {
    return engine::Engine::runId();
}
