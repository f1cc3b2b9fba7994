#pragma once
// The runner's --dump: every live object of every loaded scene as JSON (name, parent path, active
// flag, world position and scale, template name, and what each component chooses to describe).

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace engine {
class Engine;
}

class WorldDump {
public:
    static nlohmann::json Capture(engine::Engine& engine);
    static bool Write(engine::Engine& engine, const std::filesystem::path& path);
};
