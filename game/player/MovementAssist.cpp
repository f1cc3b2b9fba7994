/*
 * Copies the saved assist setting into the player on the same object and into the scene's camera,
 * at start and on each settings event. The two are looked up separately, so one being absent
 * leaves the other updated.
 */
#include "game/player/MovementAssist.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/core/data/Context.hpp"
#include "game/player/Player.hpp"

void MovementAssist::Start() {
    Messenger::RegisterAll(this);
    OnSettingsUpdated();
}

const Messenger::HandlerTable& MovementAssist::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnSettingsUpdated, &MovementAssist::OnSettingsUpdated},
    };
    return table;
}

void MovementAssist::OnSettingsUpdated() {
    const bool on = Context::Data().Settings().m_movementAssist;
    if (Kelp::Player* const player = GetComponent<Kelp::Player>()) {
        player->m_movementAssist = on;
    }
    if (CameraFollow* const camera = CameraFollow::SceneInstance()) {
        camera->m_fallLookAhead = on;
    }
}
