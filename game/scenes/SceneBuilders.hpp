#pragma once
// Builders of the playground scenes, where the engine, the player and the world objects can be tried
// on their own.

namespace engine {
class Scene;
} // namespace engine

void BuildPlayground(engine::Scene& scene);
void BuildPlayerPlayground(engine::Scene& scene);
void BuildWorldPlayground(engine::Scene& scene);
void BuildEnemyPlayground(engine::Scene& scene);
