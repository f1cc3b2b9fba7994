#pragma once
// Turns a chunk layout into the tile layers of a playable level: fills the layout's area with ground,
// carves rooms and passages, lets the pattern sets add ground shapes, enemies, environment, wires and
// coins, lays wires from room to room and from each environment piece to its room, and fills the
// background. Everything is written to the generator's own layers; the scene copies them into its
// tile layers and rebuilds those once.
//
// The same seed, modules and patterns give the same layers on every peer: the stream is reseeded from
// `m_seed` (when `m_useSeed`) and every draw follows the layout's, in the order of the steps.

#include "engine/core/Random.hpp"
#include "game/generator/ChunkPattern.hpp"
#include "game/generator/Generator.hpp"
#include "game/generator/GeneratorLayerGroup.hpp"
#include "game/generator/PatternGenerator.hpp"
#include "game/generator/PatternSet.hpp"

#include <string_view>
#include <vector>

class TilemapGenerator : public Generator {
public:
    static constexpr std::string_view GROUND_LAYER_NAME = "Ground";
    static constexpr std::string_view BACKGROUND_LAYER_NAME = "Background";
    static constexpr std::string_view WIRES_LAYER_NAME = "Wires";
    static constexpr std::string_view ENVIRONMENT_LAYER_NAME = "Environment";

    // The stream's state after the layout, after the pattern steps up to the environment, and after the
    // whole build: where two runs part, these tell which stage parted.
    struct StreamCheckpoints {
        engine::Random::State m_layout{};
        engine::Random::State m_patterns{};
        engine::Random::State m_tilemap{};
    };

    // Settings. Must stay on wherever peers are to build the same level.
    bool m_useSeed = true;
    int m_seed = 0;
    // Brush ids of the tile set.
    int m_groundId = 1;
    int m_backgroundId = 3;
    int m_wiresId = 4;
    PerPatternSet<std::vector<ChunkPattern>> m_patterns;

    // The layers written; "Ground", "Background" and "Wires" must be among them.
    GeneratorLayerGroup m_tilemapGroup;
    PatternGenerator m_patternGenerator;
    StreamCheckpoints m_checkpoints;

    // Builds the level into `m_tilemapGroup`, emptied first so that a level never depends on what was
    // built before it.
    void FullGenerateMap();

    void FillGround();
    void DrawRooms();
    void DrawConnections();
    // The pattern steps; patterns of chance 0 are skipped without a draw. `reserved` (may be none) is
    // tested by every placement; the chunk and room steps also append their placements to it.
    void DrawPatternsOnMapArea(PatternSet set, std::vector<IntRect>* reserved, bool shuffle, bool overstep);
    void DrawPatternsOnChunkArea(PatternSet set, std::vector<IntRect>* reserved, bool shuffle, bool overstep);
    void DrawPatternsOnRoomArea(PatternSet set, std::vector<IntRect>* reserved, bool shuffle, bool overstep);
    // Per chunk; the placements go to the chunk's environment list.
    void DrawEnvironment(PatternSet set, std::vector<IntRect>* reserved, bool shuffle, bool overstep);
    void DrawWires();
    void FillBackground();
    // The box of every layer's used cells and of cell (0, 0); its max corner is the highest used cell.
    IntRect CalculateMapBounds() const;
    // An L-shaped wire from `start` to `end`, horizontal leg first only when `end` lies strictly up and
    // to the right. With `stopOnConnection` it ends at the first cell that touches another wire.
    void ConnectPointsUsingWires(IntVec2 start, IntVec2 end, GeneratorLayer& wires,
                                 bool stopOnConnection) const;
    // Whether a neighbour of `cur` other than `last` holds a wire.
    bool CheckConnection(IntVec2 cur, IntVec2 last, const GeneratorLayer& wires) const;
    // A width or height of 0 or less writes nothing.
    static void FillArea(int x, int y, int width, int height, engine::TileData tileData,
                         GeneratorLayer& layer);

private:
    enum class Area { Chunk, Room };
    void DrawPatternsPerChunk(PatternSet set, Area area, std::vector<IntRect>* reserved, bool toEnvironment,
                              bool shuffle, bool overstep);
    GeneratorLayer& RequiredLayer(std::string_view name);
};
