/*
 * Assembles the systems a run needs before its first scene, in a fixed order: input, rendering,
 * physics, tweens, interface and sound. Input and rendering can fail, and either failure stops the
 * installation with an error line already logged. The options decide between a window and an
 * off-screen device, and whether a script drives the input.
 */
#include "app/Platform.hpp"

#include "app/WindowControls.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/ExportSounds.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiSystem.hpp"

namespace {

// Both kinds of device meet in one pointer, so the null check and the render system below serve
// either case.
bool InstallRender(engine::Engine& engine, const RunnerOptions& options) {
    std::unique_ptr<engine::RenderDevice> device;
    if (options.headless) {
        device = engine::RenderDevice::CreateHeadless(options.width, options.height);
    } else {
        engine::WindowSettings window;
        window.width = options.width;
        window.height = options.height;
        window.fullscreen = options.fullscreen;
        device = engine::RenderDevice::OpenWindow(window);
    }
    if (!device) {
        engine::Log::Error(options.headless ? "Cannot create the off-screen renderer"
                                            : "Cannot open the game window (is a display available? "
                                              "try --headless)");
        return false;
    }
    // The system takes ownership of the device, so the window controls get theirs from
    // render.device() and not from the moved pointer.
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(device)));
    render.setDrawEveryFrame(!options.headless);
    if (!options.headless) {
        engine.AddSystem(std::make_unique<WindowControls>(render.device()));
    }
    return true;
}

// Without a script the installed input system is enough. A script has to load and then name only
// inputs in the game's map before it is handed over, so a misspelt name stops the run at the start
// with the unknown names listed.
bool InstallInput(engine::Engine& engine, const RunnerOptions& options) {
    engine::InputSystem& input = engine::InstallInput(engine);
    if (options.inputScript.empty()) {
        return true;
    }
    std::string error;
    auto script = engine::InputScript::Load(options.inputScript, error);
    if (!script) {
        engine::Log::Error("The input script " + options.inputScript.string() + " is malformed: " + error);
        return false;
    }
    if (const std::vector<std::string> unknown = script->UnknownNames(input.state().map());
        !unknown.empty()) {
        std::string names;
        for (const std::string& name : unknown) {
            names += (names.empty() ? "" : ", ") + name;
        }
        engine::Log::Error("The input script " + options.inputScript.string() +
                           " names what the game has no input for: " + names);
        return false;
    }
    input.SetScript(std::move(*script));
    return true;
}

} // namespace

bool InstallPlatform(engine::Engine& engine, const RunnerOptions& options) {
    // Input first: it owns the event pump, so the frame's events are in before anything reads them.
    if (!InstallInput(engine, options) || !InstallRender(engine, options)) {
        return false;
    }
    engine::InstallPhysics(engine);
    engine::InstallTweens(engine);
    // After the renderer, so the canvases draw over the world.
    engine::ui::InstallUi(engine);
    engine::AudioSystem::Install(engine);
    return true;
}

void RequestScreenshot(engine::Engine& engine, const std::filesystem::path& path) {
    // Without a render system the request is dropped without a message.
    if (auto* render = engine.GetSystem<engine::RenderSystem>()) {
        render->RequestScreenshot(path);
    }
}

// Works from the assets folder alone and takes no engine, so the runner can call it before it has
// built one.
bool ExportSounds(const std::filesystem::path& directory) {
    return engine::ExportSounds(engine::Resources::AssetsDirectory() / "audio", directory);
}
