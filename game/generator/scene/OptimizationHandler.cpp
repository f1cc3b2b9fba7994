/*
 * Runs the countdown that puts an object to sleep and wakes it again. ResetTimer refills the
 * countdown, and Update drains it and switches the object off once it falls below zero. From then
 * on the wake-up has to come from outside, through ResetTimer, since an inactive object gets no
 * updates.
 */
#include "game/generator/scene/OptimizationHandler.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/generator/scene/OptimizationCore.hpp"

#include <nlohmann/json.hpp>

void OptimizationHandler::Start() {
    if (OptimizationCore* const core = OptimizationCore::SceneInstance()) {
        core->RegisterHandler(*this);
        m_registered = true;
    }
}

// While the object is awake this only refills the countdown; the event is recorded on the change
// alone.
void OptimizationHandler::ResetTimer() {
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
        Record("on");
    }
    m_currentTime = m_disableDelay;
}

void OptimizationHandler::Update() {
    // Without a core nothing would ever wake the object again.
    if (!m_registered) {
        return;
    }
    m_currentTime -= engine::Time::deltaTime();
    // The test is strict: with a delay of 3 and steps of 0.5 s the count is exactly 0 after six
    // updates, and the object sleeps on the seventh.
    if (m_currentTime < 0.0f) {
        gameObject().SetActive(false);
        Record("off");
    }
}

void OptimizationHandler::OnDestroy() {
    if (OptimizationCore* const core = OptimizationCore::SceneInstance()) {
        core->UnregisterHandler(*this);
    }
}

void OptimizationHandler::Record(const char* event) const {
    const engine::Vector3 position = transform().position();
    engine::EventRecorder::Record(
        "optimization",
        {{"event", event}, {"object", gameObject().name()}, {"position", {position.x, position.y}}});
}

void OptimizationHandler::Describe(nlohmann::json& out) const {
    out["disableDelay"] = m_disableDelay;
    out["currentTime"] = m_currentTime;
}
