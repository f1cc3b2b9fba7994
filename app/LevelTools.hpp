#pragma once
// The runner's generator tools: `--layout COMPLEXITY:SEED` builds that generated level instead of
// running the game and prints its chunk layout as one JSON document on standard output;
// `--generate COMPLEXITY[:SEED]` makes the game ask for that generated level from home; `--check-level
// generate:COMPLEXITY --seeds FIRST-LAST` builds those levels and checks that each can be played from
// its start to its exit, printing {"passed": P, "total": T, "failing": [seeds]} as one line;
// `--check-level level:ID` and `map:FILE` check a hand-made level or a map file the same way.

#include <filesystem>
#include <optional>
#include <string_view>

struct GeneratedLevelRequest {
    int complexity = 1;
    int seed = 0;
};

class LevelTools {
public:
    // "COMPLEXITY:SEED", both 32-bit integers; with `seedOptional`, "COMPLEXITY" alone too.
    static std::optional<GeneratedLevelRequest> ParseRequest(std::string_view text, bool seedOptional);
    // The process exit code: 0 when the level was built and printed.
    static int PrintLayout(std::string_view request);
    // The process exit code: 0 when every level passed, 1 when one failed, 2 for a bad request.
    // With a `route` file, the route to the exit of the first level is written there as an input script.
    static int CheckLevels(std::string_view what, std::string_view seeds, const std::filesystem::path& route);
    // The level --generate asks for; a request without a seed gets a new one. None, with an error
    // line, for a request that is not one or two numbers.
    static std::optional<GeneratedLevelRequest> LevelToGenerate(std::string_view request);
};
