#pragma once
// What the benchmarks that run the real game share: the engine systems the game runs with (headless,
// drawing in SDL's software renderer), input that runs a player back and forth, and the offline host
// that makes the player.

#include "engine/core/Subscription.hpp"

#include <memory>
#include <string>

namespace engine {
class Engine;
} // namespace engine

namespace bench {

// Input events for `frames` frames: the horizontal axis held one way for `halfLap` frames, then the
// other, with three jumps in each half.
std::string RunningBackAndForth(int frames, int halfLap);

// Installs input (playing `script`), a headless `width` x `height` renderer, physics, tweens, the UI
// and sound, and registers the game's scenes and templates; false, after a message, when one cannot
// start.
bool InstallGame(engine::Engine& engine, const std::string& script, int width, int height);

// The game's network manager playing alone, as a run without --host does: a host that takes only its
// own client and makes its player in every scene.
bool StartOfflineHost();
// The offline host, then, once its own client is ready (within 20 frames), that client's player.
bool StartOfflineHostWithPlayer(engine::Engine& engine);

// Taps the chest window's continue button as soon as the window has opened, as a player does, so a
// run that opens a chest plays on instead of standing frozen; for as long as the subscription is kept.
engine::Subscription ContinueAfterEveryChest();

} // namespace bench
