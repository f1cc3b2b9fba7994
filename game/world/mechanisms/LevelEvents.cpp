/*
 * Adds the event's name and its source's name and position to the caller's fields and passes them
 * to the recorder, overwriting any "event", "object", "x" or "y" already there.
 */
#include "game/world/mechanisms/LevelEvents.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"

void LevelEvents::Record(std::string_view event, const engine::Component& source, nlohmann::json fields) {
    const engine::Vector3 position = source.transform().position();
    fields["event"] = event;
    fields["object"] = source.gameObject().name();
    fields["x"] = position.x;
    fields["y"] = position.y;
    engine::EventRecorder::Record("level", std::move(fields));
}
