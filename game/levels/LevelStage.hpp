#pragma once
// The parts every scene with a world in it is set up from: the camera with the sky behind it, far
// hills drifting behind the map, the tile layers of a level map, the scene's effects and its music.

#include "game/camera/CameraBounds.hpp"

#include "engine/core/Vector3.hpp"

#include <memory>
#include <string_view>

namespace engine {
class Camera;
class TileLayer;
class TileLayerGroup;
class TileSet;
} // namespace engine

class LevelStage {
public:
    // The template a level's start marker carries: where players are created.
    static constexpr std::string_view PLAYER_START_TEMPLATE = "PlayerStart";
    static void RegisterTemplates();

    // Half the view's height in world units: about 60 pixels a cell on a 720-pixel screen.
    static constexpr float VIEW_HALF_HEIGHT = 6.0f;

    // The main camera at `position` (z is its depth), clearing to the sky.
    static engine::Camera& AddCamera(engine::Vector3 position);
    // Plays a music loop for as long as the scene lives, at the player's music volume.
    static void AddMusic(std::string_view clip);
    // The tile set of the levels; none (logged by the loader) when it cannot be read.
    static std::shared_ptr<const engine::TileSet> Tiles();
    // A new layer group "Map" with the layers of a level map, in the order maps list them:
    // "Background" (bricks behind the play area), "Ground" (solid, with a drop shadow), "Wires" and
    // "Environment" (tiles that carry the level's objects: the start, the exit).
    static engine::TileLayerGroup& AddMapLayers(const std::shared_ptr<const engine::TileSet>& tiles);
    // A layer of far hills behind everything, over columns [fromX, toX) from row `bottomY`, in a
    // group "Scenery" of its own, so it is never saved or cleared with a map.
    static engine::TileLayer& AddHills(const std::shared_ptr<const engine::TileSet>& tiles, int fromX,
                                       int toX, int bottomY, float height);
    // The grassy stage of the menus (home, the summary) in front of far hills, seen by a camera at
    // the origin: its floor's top is at y = -4, rocks close it beyond the widest screens; players
    // start at `start`, world units.
    static void AddMeadow(engine::Vector2 start);

    // The area of a level map the play camera stays in: the map's ground and the sky above it.
    static CameraBounds::Rect BoundsOf(const engine::TileLayerGroup& map);
    // Where the map's start marker stands, or the middle of `bounds` for a map without one.
    static engine::Vector2 StartOf(const engine::TileLayerGroup& map, const CameraBounds::Rect& bounds);
    // The parts of a scene where a level is played: the play camera at `cameraStart` kept inside
    // `bounds`, far hills across it, the scene's effects, the touch controls, the pause button, the
    // waiting overlay with the client's side of the load protocol, the respawner and the level music.
    // Returns the play camera.
    static engine::Camera& AddPlayFrame(const std::shared_ptr<const engine::TileSet>& tiles,
                                        const CameraBounds::Rect& bounds, engine::Vector2 cameraStart);
};
