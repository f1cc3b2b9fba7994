#pragma once
// The command line of a headless run of the game executable of this build at 50 frames a second: the
// scene it starts in, the frames it runs, where its event log and persistent data go. Tests add the
// rest (--paced, --input, --host, ...).

#include "tests/support/ChildProcess.hpp"

#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> HeadlessZet(const std::string& scene, int frames,
                                            const std::filesystem::path& events,
                                            const std::filesystem::path& dataFolder) {
    return {ChildProcess::BuiltProgram("zet"),
            "--headless",
            "--delta",
            "0.02",
            "--frames",
            std::to_string(frames),
            "--scene",
            scene,
            "--events",
            events.string(),
            "--data-dir",
            dataFolder.string()};
}
