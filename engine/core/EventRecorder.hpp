#pragma once
// A machine-readable stream of what happens in a run (scene changes, bus events, network
// notifications, log lines). Modules record events; the headless runner writes them to its
// --events file as JSON lines, so scripts and tests can watch a run.

#include "engine/core/Event.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

class EventRecorder {
public:
    // Records an event of a kind ("scene", "bus", "net", "log" ...) with its fields.
    static void Record(std::string_view type, nlohmann::json fields = nlohmann::json::object());
    // Listeners receive every event with "type" set among its fields.
    static Event<const nlohmann::json&>& recorded();
};

} // namespace engine
