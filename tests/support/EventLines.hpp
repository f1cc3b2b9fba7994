#pragma once
// Reading the event log a run of the game writes with --events: one JSON record a line, in order.
// Tests read it while the run may still be writing, so only whole lines count: a last line without
// its line end is being written and is left for the next read.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

std::vector<nlohmann::json> ReadEventLines(const std::filesystem::path& file);
