// The game executable: `zet` opens the window at the loader scene; `zet --headless ...` plays
// scripted runs for tests and benchmarks. `zet --help` lists the options.

#include "app/Runner.hpp"
#include "app/RunnerOptions.hpp"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseRunnerOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    Runner runner(std::move(*options));
    return runner.Run();
}
