#pragma once
// The "level" lines of the event log that the level's objects write: coins taken, chests opened,
// doors opening, closing and being locked, lifts setting off, the exit reached. Each names the event,
// the object and where it stands, with the fields the event adds.

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Component;
}

class LevelEvents {
public:
    static void Record(std::string_view event, const engine::Component& source,
                       nlohmann::json fields = nlohmann::json::object());
};
