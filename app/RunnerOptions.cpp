/*
 * Turns the command line into RunnerOptions. Each option is bound to a field and, where it can be
 * judged alone, to a check; parsing then fills the fields, and rules that span several options are
 * applied afterwards. Requests with a syntax of their own, such as those for levels and seeds,
 * stay text here and are taken apart by the code that carries them out.
 */
#include "app/RunnerOptions.hpp"

#include "engine/net/ServerUri.hpp"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// CLI::Range lets NaN through: no comparison with it is true.
const CLI::Validator FINITE(
    [](const std::string& text) {
        // An empty result means the value is accepted. "nan", "inf" and a number too large for a
        // float, such as 1e999, are refused here. Text that is no number reads as 0 and passes
        // this check, but the range check on the same option refuses it.
        const float value = std::strtof(text.c_str(), nullptr);
        return std::isfinite(value) ? std::string() : "Value " + text + " is not a finite number";
    },
    "FINITE");

} // namespace

// Returns either options to run with or none. With none, exitCode holds what the process should
// return; on success it is left untouched.
std::optional<RunnerOptions> ParseRunnerOptions(int argc, char** argv, int& exitCode) {
    // Declared before the app, which keeps references to these fields and writes through them
    // while parsing. An option that is not given leaves its field at the default.
    RunnerOptions options;
    CLI::App app{"Zet: a 2D co-op action platformer"};
    app.add_flag("--headless", options.headless, "Run without a window or sound, at a fixed frame delta");
    app.add_option("--scene", options.scene, "Start in this scene instead of the loader (e.g. Playground)");
    app.add_option("--frames", options.frames, "Headless: number of frames to run")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--delta", options.frameDelta, "Headless: seconds per frame (default 1/60)")
        ->check(FINITE)
        ->check(CLI::Range(0.001f, 1.0f));
    app.add_flag("--paced", options.paced,
                 "Headless: let each frame last its delta of real time (for play with another process)");
    app.add_option("--width", options.width, "Window or screenshot width in pixels")
        ->check(CLI::Range(64, 8192));
    app.add_option("--height", options.height, "Window or screenshot height in pixels")
        ->check(CLI::Range(64, 8192));
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
    // Without this option the runner does not seed the stream at all, which differs from giving a
    // seed of 0.
    app.add_option("--seed", options.seed, "Seed the global random stream");
    // Only the file's existence is checked here; its content is checked when the input system is
    // installed.
    app.add_option("--input", options.inputScript, "Scripted input (JSON: timed presses, releases, axes)")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame");
    // An explicit 0 is refused; leaving the option out is the way to turn the series off.
    app.add_option("--screenshot-every", options.screenshotEvery,
                   "Write a PNG every K frames into --screenshot-dir")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshot-dir", options.screenshotDir,
                   "Folder for --screenshot-every (default screenshots)");
    app.add_option("--data-dir", options.dataDir, "Persistent data folder (saved game, settings, maps)");
    app.add_option("--events", options.eventsFile, "Write scene, bus, network and log events as JSON lines");
    app.add_option("--dump", options.dumpFile, "At exit, write every live object as JSON");
    app.add_flag(
        "--state-hash", options.stateHash,
        "At exit, print a hash of what --dump writes (positions, velocities, states of every object)");
    app.add_option("--export-sounds", options.exportSoundsDir,
                   "Write every sound and music loop as WAV, then exit");
    // The value may be left out, which is why the port is completed after parsing. The pointer is
    // kept so that --connect can exclude this option.
    CLI::Option* host = app.add_option("--host", options.hostPort,
                                       "Host a game for the local network on this UDP port (1-65535)")
                            ->expected(0, 1)
                            ->default_str("7777")
                            ->check(CLI::Range(1, 65535));
    // When this is left out, the network session does not touch the address stored on the device.
    app.add_option("--discovery-address", options.discoveryAddress,
                   "Send searches for a host to this IPv4 address, or '*' to broadcast on every interface "
                   "(kept as the device's setting; local runs use 127.0.0.1)");
    app.add_flag(
        "--network-hud", options.networkHud,
        "Show the debug overlay with raw Host, Client (joins port 7777 on this machine) and Offline buttons");
    // A run either hosts or joins, so giving both is a parse error. The check only tries to parse
    // the address; the text itself is kept and parsed again when the client starts.
    app.add_option("--connect", options.connectUri, "Join a host, e.g. enet://127.0.0.1:7777")
        ->excludes(host)
        ->check(CLI::Validator(
            [](const std::string& uri) {
                return engine::ServerUri::Parse(uri) ? std::string()
                                                     : "not a host address (enet://host:port, port 1-65535)";
            },
            "URI"));
    app.add_option("--level", options.level,
                   "Start at home and ask for this level (a level catalogue id) as the level list would");
    // Kept as text, so a malformed request is reported while the run is being prepared and not by
    // the parser.
    app.add_option("--generate", options.generate,
                   "Play a generated level of COMPLEXITY (1-10), with SEED or a new one: COMPLEXITY[:SEED]");
    app.add_option(
        "--check-level", options.checkLevel,
        "Check that levels can be played from start to exit and print one JSON line "
        "{\"passed\", \"total\", \"failing\"}, then exit: level:ID (a level catalogue id), map:FILE or "
        "generate:COMPLEXITY (with --seeds)");
    app.add_option("--route", options.route,
                   "With --check-level of one seed: write the route to the exit as an input script (play it "
                   "with --generate COMPLEXITY:SEED --delta 0.02 --input FILE)");
    // Both ends are included, so 5-8 stands for four seeds.
    app.add_option("--seeds", options.seeds,
                   "Seeds of --check-level generate:COMPLEXITY, FIRST-LAST (default 1-1000)");
    app.add_option(
        "--layout", options.layout,
        "Print the chunk layout of generated level COMPLEXITY:SEED as JSON (module, chunks, "
        "connections, the random stream after the layout, the patterns and the tilemap), then exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. The app's exit prints the help or the
        // error and returns the matching code, which is 0 for help.
        exitCode = app.exit(error);
        return std::nullopt;
    }
    // A bare --host counts as given but can leave the port empty, and 7777 fills it in. "--host
    // 8000" keeps 8000, and without --host the port stays empty, which means no hosting.
    if (app.count("--host") > 0 && !options.hostPort) {
        options.hostPort = 7777;
    }
    // A headless run has no window to close, so it must be given a number of frames. The tools
    // that exit before the first frame are exempt: "--headless --layout 3:12345" passes, while
    // "--headless" alone ends with code 2.
    if (options.headless && options.frames == 0 && options.exportSoundsDir.empty() &&
        options.layout.empty() && options.checkLevel.empty()) {
        std::fprintf(stderr, "--headless needs --frames N\n");
        exitCode = 2;
        return std::nullopt;
    }
    return options;
}
