/*
 * Sets up a playable game for a benchmark in stages that build on each other: InstallGame gives
 * the engine its systems and the scripted input, the caller loads a scene, and the offline host is
 * then started to supply the player. The script is plain JSON text made by RunningBackAndForth and
 * parsed again in InstallGame.
 */
#include "bench/support/GameRun.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/ui/dialogs/ChestDialog.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/scenes/GameContent.hpp"

#include <cstdio>

namespace bench {

// With a halfLap of 150 the axis is set at frames 0, 150, 300 and so on, right first. Jumps start
// 30, 75 and 120 frames into each half, and each is released 14 frames later. The last half is
// written out whole, even where it runs past `frames`.
std::string RunningBackAndForth(int frames, int halfLap) {
    std::string events;
    const auto add = [&events](int frame, const std::string& action) {
        events += (events.empty() ? "" : ",\n") + std::string("{\"frame\": ") + std::to_string(frame) + ", " +
                  action + "}";
    };
    for (int start = 0; start < frames; start += halfLap) {
        const bool right = (start / halfLap) % 2 == 0;
        add(start, std::string("\"axis\": \"Horizontal\", \"value\": ") + (right ? "1" : "-1"));
        for (int jump = halfLap / 5; jump < halfLap; jump += halfLap * 3 / 10) {
            add(start + jump, "\"press\": \"Jump\"");
            add(start + jump + 14, "\"release\": \"Jump\"");
        }
    }
    return "{\"events\": [" + events + "]}";
}

bool InstallGame(engine::Engine& engine, const std::string& script, int width, int height) {
    std::string error;
    // Parsed before anything is installed, so a malformed script leaves the engine as it was.
    auto input = engine::InputScript::Parse(script, error);
    if (!input) {
        std::fprintf(stderr, "the input script is malformed: %s\n", error.c_str());
        return false;
    }
    engine::InstallInput(engine).SetScript(std::move(*input));
    auto device = engine::RenderDevice::CreateHeadless(width, height);
    if (!device) {
        return false;
    }
    engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(device)));
    engine::InstallPhysics(engine);
    engine::InstallTweens(engine);
    engine::ui::InstallUi(engine);
    engine::AudioSystem::Install(engine);
    RegisterGameContent();
    return true;
}

bool StartOfflineHost() {
    Network::ZetNetworkManager& manager = Network::ZetNetworkManager::Create();
    manager.m_bindAddress = "127.0.0.1";
    manager.m_port = 0;
    return manager.ZetStartOffline();
}

bool StartOfflineHostWithPlayer(engine::Engine& engine) {
    if (!StartOfflineHost()) {
        return false;
    }
    // Readiness takes some frames to arrive, so frames are run until then, 20 at most. True means
    // that the host started and a player was asked for.
    for (int frame = 0; frame < 20 && !engine::NetworkClient::Get().isReady(); ++frame) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    engine::NetworkClient::Get().AddPlayer();
    return true;
}

engine::Subscription ContinueAfterEveryChest() {
    const DialogSystem* const system = DialogSystem::Instance();
    ChestDialog* const window = system != nullptr ? system->GetDialog<ChestDialog>() : nullptr;
    // The window must already exist when this is called; without it the subscription returned is
    // empty and no chest is continued.
    if (window == nullptr) {
        return {};
    }
    return window->OnShown.Add([window] { window->OnResumeClicked(); });
}

} // namespace bench
