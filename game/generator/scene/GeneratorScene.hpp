#pragma once
// The "Generator" scene: the generated level of the network context's complexity and seed, built with
// the scene on every peer, in the frame every played level has (play camera, hills, effects, touch
// controls, pause button, waiting overlay, music), with the level's manager counting what the summary
// shows. The play camera, which follows the local player, keeps what is near it awake.

namespace engine {
class Scene;
} // namespace engine

void BuildGeneratorScene(engine::Scene& scene);
