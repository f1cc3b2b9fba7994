/*
 * Parses the generator options and runs the tools behind them. PrintLayout and CheckLevels parse
 * their text first, load the generator's content only for a usable request, then build or read
 * levels and print JSON to standard output. LevelToGenerate builds nothing: it settles complexity
 * and seed for the running game. The exit codes separate a bad request (2) from a failure while
 * working (1).
 */
#include "app/LevelTools.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tilemap/TileData.hpp"
#include "engine/core/TextFile.hpp"
#include "game/generator/GeneratedLevel.hpp"
#include "game/generator/LayoutReport.hpp"
#include "game/generator/LevelCheck.hpp"
#include "game/generator/LevelRoute.hpp"
#include "game/levels/MapData.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

// The catalogue of the hand-made levels: their ids and map assets.
constexpr std::string_view LEVEL_CATALOGUE = "catalogues/levels";

// Frames a route waits before its first move, at 50 frames a second: the run goes from the loader
// home and asks for the level (the level starts at frame 42), and the player appears at the start
// and lands.
constexpr int ROUTE_LEAD_IN = 120;

// Takes the text only when the whole of it is one int. "12" gives 12, while "12a", "+5", " 5", the
// empty text and 3000000000, which is out of range, give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "FIRST-LAST", both included, FIRST at most LAST; negative seeds are written with their sign ("-5--1").
std::optional<std::pair<int, int>> ParseRange(std::string_view text) {
    // The search starts at the second character, so the sign of a negative first seed is not taken
    // for the separator. In "-5--1" it finds index 2, which leaves "-5" before it and "-1" after
    // it.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = ParseInt(text.substr(0, dash));
    const auto last = ParseInt(text.substr(dash + 1));
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return std::pair{*first, *last};
}

// The tools' results go to standard output, warnings and errors to standard error.
std::optional<GeneratorContent> LoadContent() {
    // Set before the load, so that messages below a warning do not mix with the tool's result on
    // the console.
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    std::optional<GeneratorContent> content = GeneratorContent::Load();
    if (!content) {
        std::fprintf(stderr, "The generator's content could not be loaded\n");
    }
    return content;
}

// The layers of a stored map, as the completability check reads them.
void FillLayers(GeneratorLayerGroup& layers, const MapData& map) {
    for (const TilemapData& stored : map.m_tilemapGroupData) {
        GeneratorLayer& layer = layers.AddLayer(stored.m_name);
        // Both bounds are included, so columns -3 to 6 make a width of 10. The 64-bit arithmetic
        // keeps far-apart bounds from overflowing. A width of zero or less skips the loop, and
        // with it the division by the width.
        const std::int64_t width = stored.m_maxX - static_cast<std::int64_t>(stored.m_minX) + 1;
        for (std::size_t cell = 0; width > 0 && cell < stored.m_tiles.size(); ++cell) {
            const engine::TileData value{stored.m_tiles[cell]};
            if (!value.isEmpty()) {
                // Tiles are stored row by row from the lowest corner. With a width of 10, m_minX
                // -3 and m_minY 2, cell 23 is column 3 of row 2 and lands at (0, 4).
                const auto column = static_cast<std::int64_t>(cell) % width;
                const auto row = static_cast<std::int64_t>(cell) / width;
                layer.Set(static_cast<int>(stored.m_minX + column), static_cast<int>(stored.m_minY + row), value);
            }
        }
    }
}

// The text of the map `what` names: "map:FILE" a map file, "level:ID" the map of a level of the
// catalogue. None, after a line on standard error, when there is none.
std::optional<std::string> MapText(std::string_view what) {
    constexpr std::string_view MAP = "map:";
    constexpr std::string_view LEVEL = "level:";
    if (what.starts_with(MAP)) {
        engine::ReadResult<std::string> text = engine::TextFile::Read(std::filesystem::path(what.substr(MAP.size())));
        if (!text) {
            std::fprintf(stderr, "%s\n", text.error().Line().c_str());
            return std::nullopt;
        }
        return std::move(*text);
    }
    const std::optional<int> id = what.starts_with(LEVEL) ? ParseInt(what.substr(LEVEL.size())) : std::nullopt;
    const std::optional<engine::TextAsset> catalogue = engine::Resources::LoadText(LEVEL_CATALOGUE);
    if (!id || !catalogue) {
        return std::nullopt;
    }
    // Parsing without exceptions turns malformed text into a value that is not an object. The loop
    // then has an empty array to go through, and the search ends at the "No level" line.
    const nlohmann::json levels = nlohmann::json::parse(catalogue->text, nullptr, false);
    for (const nlohmann::json& level : levels.is_object() ? levels.value("items", nlohmann::json::array())
                                                          : nlohmann::json::array()) {
        // An entry without a map does not count as a match even when its id fits, so the search
        // goes on past it.
        if (level.is_object() && level.value("id", -1) == *id && level.value("map", "") != "") {
            const std::optional<engine::TextAsset> map = engine::Resources::LoadText(level.value("map", ""));
            return map ? std::optional(map->text) : std::nullopt;
        }
    }
    std::fprintf(stderr, "No level %d in the level catalogue\n", *id);
    return std::nullopt;
}

// Checks one stored map and prints its line; the process exit code.
int CheckMap(std::string_view what, const GeneratorContent& content) {
    const std::optional<std::string> text = MapText(what);
    if (!text) {
        return 2;
    }
    GeneratorLayerGroup layers;
    FillLayers(layers, MapData::Read(*text, what).data);
    const LevelCheck::Report report = LevelCheck::Check(
        layers, [&content](std::uint32_t value) { return content.m_legend.CarriedTemplate(value); });
    // The line has the shape CheckLevels prints for a range of seeds, so one reader can take both.
    // The total is 1 here, and a failing map is named by the text of the request, such as
    // "level:4", instead of by a seed. The ordered JSON type keeps the keys in the order written.
    const nlohmann::ordered_json line = {{"passed", report.m_passed ? 1 : 0},
                                         {"total", 1},
                                         {"failing", report.m_passed ? nlohmann::json::array()
                                                                     : nlohmann::json::array({what})}};
    std::printf("%s\n", line.dump().c_str());
    return report.m_passed ? 0 : 1;
}

} // namespace

// Without a colon, substr takes the whole text, so "3" is complexity 3 and passes only with
// seedOptional. "3:" is refused either way, because the empty seed does not parse. A seed left out
// comes back as 0, the same as an explicit 0, so a caller that must tell them apart has to look
// for the colon itself.
std::optional<GeneratedLevelRequest> LevelTools::ParseRequest(std::string_view text, bool seedOptional) {
    const std::size_t colon = text.find(':');
    const auto complexity = ParseInt(text.substr(0, colon));
    if (!complexity) {
        return std::nullopt;
    }
    if (colon == std::string_view::npos) {
        return seedOptional ? std::optional(GeneratedLevelRequest{*complexity, 0}) : std::nullopt;
    }
    const auto seed = ParseInt(text.substr(colon + 1));
    return seed ? std::optional(GeneratedLevelRequest{*complexity, *seed}) : std::nullopt;
}

int LevelTools::PrintLayout(std::string_view request) {
    const std::optional<GeneratedLevelRequest> parsed = ParseRequest(request, false);
    if (!parsed) {
        std::fprintf(stderr, "--layout needs COMPLEXITY:SEED, two whole numbers such as 3:12345\n");
        return 2;
    }
    const std::optional<GeneratorContent> content = LoadContent();
    if (!content) {
        return 1;
    }
    GeneratedLevel level(*content);
    // Build must come before the report, which describes the generator and module as the build
    // left them.
    level.Build(parsed->complexity, parsed->seed);
    const std::string text = LayoutReport::Text(LayoutReport::Describe(level.generator(), level.module()));
    std::fputs(text.c_str(), stdout);
    return 0;
}

std::optional<GeneratedLevelRequest> LevelTools::LevelToGenerate(std::string_view request) {
    std::optional<GeneratedLevelRequest> parsed = ParseRequest(request, true);
    if (!parsed) {
        engine::Log::Error(
            "--generate needs COMPLEXITY or COMPLEXITY:SEED, whole numbers such as 3 or 3:12345");
        return std::nullopt;
    }
    // Looks at the text and not at the parsed seed, because "3:0" asks for seed 0 and must keep
    // it.
    if (request.find(':') == std::string_view::npos) {
        // A new level each run; the log line below tells its seed, to play it again.
        std::random_device device;
        // The remainder lies between 0 and 2147483646, so it fits an int and a new seed is not
        // negative. A draw of 4294967295, for example, becomes 1.
        parsed->seed = static_cast<int>(device() % static_cast<unsigned>(std::numeric_limits<int>::max()));
    }
    engine::Log::Info("Generated level asked for: " + std::to_string(parsed->complexity) + ":" +
                      std::to_string(parsed->seed));
    return parsed;
}

int LevelTools::CheckLevels(std::string_view what, std::string_view seeds,
                            const std::filesystem::path& route) {
    constexpr std::string_view GENERATE = "generate:";
    // Stored maps are checked one at a time and need no seeds, so they branch off before the range
    // is parsed.
    if (what.starts_with("map:") || what.starts_with("level:")) {
        const std::optional<GeneratorContent> content = LoadContent();
        return content ? CheckMap(what, *content) : 1;
    }
    const std::optional<int> complexity =
        what.starts_with(GENERATE) ? ParseInt(what.substr(GENERATE.size())) : std::nullopt;
    const auto range = ParseRange(seeds);
    if (!complexity || !range) {
        std::fprintf(stderr, "--check-level needs level:ID, map:FILE or generate:COMPLEXITY with --seeds "
                             "FIRST-LAST, such as --check-level generate:3 --seeds 1-1000\n");
        return 2;
    }
    const std::optional<GeneratorContent> content = LoadContent();
    if (!content) {
        return 1;
    }
    const auto carried = [&content](std::uint32_t value) { return content->m_legend.CarriedTemplate(value); };
    GeneratedLevel level(*content);
    nlohmann::json failing = nlohmann::json::array();
    long long total = 0;
    // The counter is wider than the seeds, so a range that ends at 2147483647 can step past its
    // last seed and stop. The same level object is built anew for each seed.
    for (long long seed = range->first; seed <= range->second; ++seed) {
        level.Build(*complexity, static_cast<int>(seed));
        const LevelCheck::Report report = LevelCheck::Check(level.generator().m_tilemapGroup, carried);
        if (!report.m_passed) {
            failing.push_back(seed);
        }
        // Only the first seed can write a route, while total is still 0, and only if its level
        // passed. If the first seed fails, later ones do not take its place. A write that fails
        // ends the command before the summary is printed.
        if (!route.empty() && total == 0 && report.m_passed &&
            !engine::TextFile::WriteAtomically(
                route, LevelRoute::InputScript(report.m_route, ROUTE_LEAD_IN).dump(1))) {
            std::fprintf(stderr, "Cannot write the route %s\n", route.string().c_str());
            return 1;
        }
        ++total;
    }
    // The passed count is what remains after the failures: seeds 1-1000 with only 17 failing print
    // passed 999, total 1000 and failing [17], and the exit code is 1.
    const nlohmann::ordered_json line = {
        {"passed", total - static_cast<long long>(failing.size())}, {"total", total}, {"failing", failing}};
    std::printf("%s\n", line.dump().c_str());
    return failing.empty() ? 0 : 1;
}
