#pragma once
// The builders of the game's scenes, registered by name ("Home", "Game", ...):
//
// - Home: the start screen with the title, the play button that opens the level list and the other
//   modes, the character standing on a grassy stage.
// - Game: a hand-made level, built from the map text the network context carries.
// - MapTest: a map tried from the editor (its file) or from the map list (the text sent to all).
// - PostLevel: the summary of a finished level.
//
// The "Generator" scene, a generated level, is built by the generator (game/generator/scene), and
// the map editor's scene by the editor (game/editor/MapEditorScene.hpp).

namespace engine {
class Scene;
}

void BuildHome(engine::Scene& scene);
void BuildGame(engine::Scene& scene);
void BuildMapTest(engine::Scene& scene);
void BuildPostLevel(engine::Scene& scene);
