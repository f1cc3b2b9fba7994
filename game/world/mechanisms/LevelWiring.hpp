#pragma once
// What a map's tiles cannot say by themselves: which mechanisms work together. After the map's layers
// are rebuilt, each ring counts its goals on the nearest scoreboard and unlocks the nearest locked door
// (on the server, whose lock every peer follows), and each lift goes to the nearest lift end marker.
// Nearness is measured between the objects' cells, so a level is wired by where it places them.

namespace engine {
class TileLayerGroup;
}

class LevelWiring {
public:
    static void Connect(const engine::TileLayerGroup& map);
};
