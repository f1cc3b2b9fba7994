#pragma once
// The home scene: the start screen with the game's title, the play button that opens the level list,
// the buttons of the other modes, and the character standing on a grassy stage in front of the hills.

namespace engine {
class Scene;
}

void BuildHome(engine::Scene& scene);
