#pragma once
// Facts about the running application: where persistent data lives, quitting, the target frame
// rate and whether the screen may sleep.

#include <filesystem>

namespace engine {

class Application {
public:
    // Screen-sleep value that keeps the screen awake.
    static constexpr int NEVER_SLEEP = -1;

    // $XDG_DATA_HOME/zet (or ~/.local/share/zet) unless overridden, e.g. by --data-dir.
    static const std::filesystem::path& persistentDataPath();
    static void setPersistentDataPath(std::filesystem::path path);

    static void Quit();
    static bool isQuitting();
    // Forgets an earlier Quit, for a new engine in the same process.
    static void CancelQuit();

    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
};

} // namespace engine
