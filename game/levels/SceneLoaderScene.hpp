#pragma once
// The loader scene shown at launch: a progress bar while the first real scene loads behind it.

namespace engine {
class Scene;
} // namespace engine

void BuildSceneLoader(engine::Scene& scene);
