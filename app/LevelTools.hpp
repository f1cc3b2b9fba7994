#pragma once
// The runner's generator tools, run instead of the game: `--layout COMPLEXITY:SEED` builds that
// generated level and prints its chunk layout as one JSON document on standard output.

#include <optional>
#include <string_view>

struct LevelRequest {
    int complexity = 1;
    int seed = 0;
};

class LevelTools {
public:
    // "COMPLEXITY:SEED", both 32-bit integers; with `seedOptional`, "COMPLEXITY" alone too.
    static std::optional<LevelRequest> ParseRequest(std::string_view text, bool seedOptional);
    // The process exit code: 0 when the level was built and printed.
    static int PrintLayout(std::string_view request);
};
