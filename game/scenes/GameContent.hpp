#pragma once
// Registers every scene and object template of the game with the engine; the executable calls it
// once at start-up, before the first scene loads.

#include <string_view>

void RegisterGameContent();

// The scene a windowed run starts in.
std::string_view StartSceneName();
