#pragma once
// The runner's --dump: every live object of every loaded scene as JSON (name, parent path, active
// flag, world position and scale, template name, and what each component chooses to describe).
// Its hash (--state-hash) lets two runs of the same scene, seed and input check that they agree.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>

namespace engine {
class Engine;
}

class WorldDump {
public:
    static nlohmann::json Capture(engine::Engine& engine);
    static bool Write(engine::Engine& engine, const std::filesystem::path& path);
    // 64-bit FNV-1a of the captured JSON text: every float goes in with all its digits.
    static std::uint64_t Hash(engine::Engine& engine);
};
