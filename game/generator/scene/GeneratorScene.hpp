#pragma once
// The generator scene: a generated level to play, with the play camera, the scene's effects, the
// players' start and the touch controls.

#include <string_view>

namespace engine {
class Scene;
} // namespace engine

// The object template of the level's start, carried by the start tiles: where players are made.
inline constexpr std::string_view PLAYER_START_TEMPLATE = "PlayerStart";

// The scene that plays the generated level set by SetNextGeneratedLevel, started by `zet --generate`.
inline constexpr std::string_view GENERATOR_PLAYGROUND_SCENE = "GeneratorPlayground";

// The level the next generator scene builds.
void SetNextGeneratedLevel(int complexity, int seed);
void BuildGeneratorScene(engine::Scene& scene);
