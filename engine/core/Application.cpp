/*
 * Keeps the application's settings in one process-wide state object that the static accessors read
 * and write. Quitting is just a flag here: Quit raises it and returns, and callers learn of it
 * through isQuitting.
 */
#include "engine/core/Application.hpp"

#include <cstdlib>

namespace engine {

namespace {

struct ApplicationState {
    std::filesystem::path dataPath;
    bool quitting = false;
    int targetFrameRate = -1;
    int sleepTimeout = 0;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
ApplicationState& state() {
    static ApplicationState instance;
    return instance;
}

std::filesystem::path DefaultDataPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "zet";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "zet";
    }
    return std::filesystem::current_path() / "zet-data";
}

} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    ApplicationState& s = state();
    // The default is worked out on first use and then kept, so later environment changes have no
    // effect. Setting an empty path brings the default back.
    if (s.dataPath.empty()) {
        s.dataPath = DefaultDataPath();
    }
    return s.dataPath;
}

void Application::setPersistentDataPath(std::filesystem::path path) {
    state().dataPath = std::move(path);
}

void Application::Quit() {
    state().quitting = true;
}

bool Application::isQuitting() {
    return state().quitting;
}

void Application::CancelQuit() {
    state().quitting = false;
}

int Application::targetFrameRate() {
    return state().targetFrameRate;
}

void Application::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}

int Application::sleepTimeout() {
    return state().sleepTimeout;
}

void Application::setSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
}

} // namespace engine
