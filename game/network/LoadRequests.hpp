#pragma once
// The load requests more than one place sends for the same choice.

#include "game/core/data/LevelViewData.hpp"

class LoadRequests {
public:
    // Asks the server to play a catalogue level: by its map text when it has one, else by its id.
    // False when this device's client is not connected.
    static bool Level(const LevelItemData& level);
};
