#pragma once
// The "enemy" lines of the event log: a detector's decisions on the server ("target" when it takes a
// target, first or another, "lost" when it has none left), the shots weapons take there ("fire"),
// and enemy deaths as each client sees them ("died"); each with the template of the enemy's object
// and its network id.

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Component;
}

class EnemyEvents {
public:
    static void Record(const engine::Component& component, std::string_view event,
                       nlohmann::json fields = nlohmann::json::object());
};
