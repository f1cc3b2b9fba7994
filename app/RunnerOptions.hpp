#pragma once
// The command line of the game executable.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    bool headless = false;
    std::string scene;            // empty: the loader scene
    int frames = 0;               // headless: frames to run; 0 runs until quit (windowed only)
    float frameDelta = 1.0f / 60; // headless: seconds of real time per frame
    bool paced = false;           // headless: let each frame last its delta of real time
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::optional<int> seed;
    std::filesystem::path inputScript;
    std::filesystem::path screenshot;
    int screenshotEvery = 0;
    std::filesystem::path screenshotDir = "screenshots";
    std::filesystem::path dataDir;
    std::filesystem::path eventsFile;
    std::filesystem::path dumpFile;
    bool stateHash = false; // at exit, print one line with the hash of the world state
    std::filesystem::path exportSoundsDir;
    std::optional<int> hostPort;
    std::string connectUri;
    // Where this device's searches for a host go, stored as the device's setting; empty keeps it.
    std::string discoveryAddress;
    bool networkHud = false; // show the debug overlay with the raw Host, Client and Offline buttons
    std::optional<int> level; // a level catalogue id: asked for from the home screen
    std::string layout;     // COMPLEXITY:SEED: print that generated level's chunk layout and exit
    std::string generate;   // COMPLEXITY[:SEED]: play that generated level
    std::string checkLevel; // generate:COMPLEXITY (with `seeds`): check levels can be finished, and exit
    std::string seeds = "1-1000"; // FIRST-LAST, both included
    std::filesystem::path route;  // with one seed: the route found, as an input script
};

// Parses the command line. Returns the options, or nothing after printing help or an error;
// `exitCode` is then what the process should return.
std::optional<RunnerOptions> ParseRunnerOptions(int argc, char** argv, int& exitCode);
