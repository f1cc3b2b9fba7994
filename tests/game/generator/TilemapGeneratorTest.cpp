/*
 * Runs the steps of level generation one at a time on small maps put together by hand, then reads
 * the layers back cell by cell or as pictures. Map derives from the generator to supply the
 * layers, brush ids and chunk size the steps work with, and its Add places a chunk with a chosen
 * room. Order matters where steps build on each other: ground is filled first, since rooms and
 * passages are carved out of it, and patterns are matched against the carved ground.
 */
#include "game/generator/TilemapGenerator.hpp"

#include "engine/core/Random.hpp"
#include "tests/game/generator/LayerPicture.hpp"
#include "tests/support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

using engine::TileData;

namespace {

// Width and height differ, so mixing up the axes changes the expected numbers.
constexpr int LEVEL_W = 20;
constexpr int LEVEL_H = 12;

// A generator over the four layers, brushes as LayerPicture draws them: ground 1, background 3, wires 4.
struct Map : TilemapGenerator {
    // The base class is constructed before these members, so the group exists when the layers are
    // added to it. The references rely on earlier layers staying in place as later ones are added.
    GeneratorLayer& ground = m_tilemapGroup.AddLayer(std::string(GROUND_LAYER_NAME));
    GeneratorLayer& background = m_tilemapGroup.AddLayer(std::string(BACKGROUND_LAYER_NAME));
    GeneratorLayer& wires = m_tilemapGroup.AddLayer(std::string(WIRES_LAYER_NAME));
    GeneratorLayer& environment = m_tilemapGroup.AddLayer(std::string(ENVIRONMENT_LAYER_NAME));
    // Owns the chunks, while the generator's grid is given plain pointers. Holding them by
    // unique_ptr keeps their addresses fixed when the vector grows, so references returned by Add
    // stay valid.
    std::vector<std::unique_ptr<Chunk>> chunks;

    Map() {
        m_groundId = 1;
        m_backgroundId = 3;
        m_wiresId = 4;
        m_layout.m_chunkWidth = LEVEL_W;
        m_layout.m_chunkHeight = LEVEL_H;
    }

    // The room is given relative to the chunk's own corner: {3, 4, 5, 6} in chunk (1, 0) covers x
    // = 23 to 27 and y = 4 to 9.
    Chunk& Add(int x, int y, ChunkType type, IntRect room) {
        chunks.push_back(std::make_unique<Chunk>(x, y, LEVEL_W, LEVEL_H, 0, type));
        chunks.back()->m_room = room;
        m_chunks.Set(x, y, chunks.back().get());
        return *chunks.back();
    }
};

// Builds a pattern with chance 1 that is matched on Ground but stamped on Environment, so a
// placement does not alter the ground that later matches look at.
ChunkPattern Marker(std::vector<std::string> before, std::vector<std::string> after, IntVec2 offset) {
    ChunkPattern pattern;
    pattern.m_name = "marker";
    pattern.m_propability = 1.0f;
    pattern.m_layerNameBefore = "Ground";
    pattern.m_layerNameAfter = "Environment";
    pattern.m_before = LayerPicture::Block(before);
    pattern.m_after = LayerPicture::Block(after);
    pattern.m_offset = offset;
    // A bit mask indexed by chunk type; only the bit for Normal is set, so other chunks are passed
    // over.
    pattern.m_chunkType = 1 << static_cast<int>(ChunkType::Normal);
    return pattern;
}

} // namespace

TEST(TilemapGenerator, GroundCoversEveryGridCellWithABorderOfTwo) {
    Map map;
    map.Add(0, 0, ChunkType::Normal, {1, 1, 5, 5});
    map.FillGround();
    // The chunk covers x = 0 to 19 and y = 0 to 11; two more cells on each side give -2 to 21 and
    // -2 to 13. The room is filled as well, as carving is a separate step.
    EXPECT_EQ(map.ground.lowest(), (IntVec2{-2, -2}));
    EXPECT_EQ(map.ground.highest(), (IntVec2{21, 13}));
    for (int y = -2; y <= 13; ++y) {
        for (int x = -2; x <= 21; ++x) {
            ASSERT_EQ(map.ground.Get(x, y), TileData::Brush(1)) << x << ", " << y;
        }
    }
    // Cells of the grid's box without a chunk are filled too.
    Map gap;
    // Chunks at (0, 0) and (2, 1) span a grid of three by two, in which (1, 0) has no chunk. The
    // cell (25, 3) checked below lies in that gap.
    gap.Add(0, 0, ChunkType::Normal, {});
    gap.Add(2, 1, ChunkType::Normal, {});
    gap.FillGround();
    EXPECT_EQ(gap.ground.Get(LEVEL_W + 5, 3), TileData::Brush(1));
    EXPECT_EQ(gap.ground.highest(), (IntVec2{3 * LEVEL_W + 1, 2 * LEVEL_H + 1}));
}

TEST(TilemapGenerator, RoomsAndPassagesAreCarvedOutOfTheGround) {
    Map map;
    Chunk& left = map.Add(0, 0, ChunkType::Normal, {1, 2, 4, 6});
    Chunk& right = map.Add(1, 0, ChunkType::Normal, {3, 4, 5, 6});
    map.m_connections.push_back(std::make_unique<Connection>(right, left, 0, true));
    // Has to come before DrawConnections, which carves the passage worked out here.
    map.m_connections.back()->PrepareConnection();
    map.FillGround();
    map.DrawRooms();
    map.DrawConnections();
    EXPECT_TRUE(map.ground.Get(1, 2).isEmpty());
    EXPECT_TRUE(map.ground.Get(4, 7).isEmpty());
    EXPECT_EQ(map.ground.Get(5, 2), TileData::Brush(1));
    EXPECT_TRUE(map.ground.Get(12, 5).isEmpty()); // the passage (3, 4, LEVEL_W + 2, 4)
    // The left room covers rows 2 to 7 and the right one rows 4 to 9. The passage takes the shared
    // rows 4 to 7, so row 8 between the rooms stays ground.
    EXPECT_EQ(map.ground.Get(12, 8), TileData::Brush(1));
    EXPECT_TRUE(map.ground.Get(LEVEL_W + 7, 9).isEmpty());
}

TEST(TilemapGenerator, WiresTakeTheHorizontalLegFirstOnlyUpAndToTheRight) {
    struct Case {
        IntVec2 start;
        IntVec2 end;
        std::vector<std::string> picture; // cells (0, 0) to (3, 3)
    };
    // Pictures have y = 3 on top. From (0, 0) to (3, 3) the wire runs along the bottom row and
    // then up column 3; from (0, 3) to (3, 0) it goes down column 0 first. Equal start and end
    // give a single cell.
    const std::vector<Case> cases = {
        {{0, 1}, {3, 1}, {"....", "....", "wwww", "...."}},
        {{0, 0}, {3, 3}, {"...w", "...w", "...w", "wwww"}},
        {{0, 3}, {3, 0}, {"w...", "w...", "w...", "wwww"}},
        {{3, 0}, {0, 3}, {"wwww", "...w", "...w", "...w"}},
        {{2, 2}, {2, 2}, {"....", "..w.", "....", "...."}},
    };
    for (const Case& c : cases) {
        Map map;
        map.ConnectPointsUsingWires(c.start, c.end, map.wires, false);
        EXPECT_EQ(LayerPicture::Read(map.wires, {0, 0, 4, 4}), c.picture);
    }
}

TEST(TilemapGenerator, AWireThatMayStopEndsAtTheFirstCellTouchingAnotherWire) {
    Map map;
    // clang-format off
    LayerPicture::Paint(map.wires, {".....w",
                                    ".....w",
                                    ".....w"});
    // clang-format on
    map.ConnectPointsUsingWires({1, 1}, {9, 1}, map.wires, true);
    // The wire is drawn from x = 1 to x = 4, where it touches the old one at x = 5, and never goes
    // on towards x = 9.
    EXPECT_EQ(LayerPicture::Read(map.wires, {0, 0, 7, 3}),
              (std::vector<std::string>{".....w.", ".wwwww.", ".....w."}));
    // A start next to a wire gets one cell.
    map.ConnectPointsUsingWires({4, 0}, {0, 0}, map.wires, true);
    EXPECT_EQ(LayerPicture::Read(map.wires, {0, 0, 7, 1}), (std::vector<std::string>{"....ww."}));
    // The second argument is the cell the wire came from, which does not count as a touch: (4, 1)
    // has another wire at (5, 1), but (2, 2) has only (2, 1) beside it.
    EXPECT_TRUE(map.CheckConnection({4, 1}, {3, 1}, map.wires));
    EXPECT_FALSE(map.CheckConnection({2, 2}, {2, 1}, map.wires));
}

TEST(TilemapGenerator, EnvironmentPiecesAreWiredToTheirRoom) {
    Map map;
    Chunk& chunk = map.Add(0, 0, ChunkType::Normal, {2, 2, 10, 6});
    chunk.m_wireConnection = {10, 2};
    chunk.m_environment = {{4, 5, 1, 1}};
    map.DrawWires();
    // The wire runs from the piece at (4, 5) to the connection at (10, 2). That is down and to the
    // right, so the vertical leg comes first.
    EXPECT_EQ(LayerPicture::Read(map.wires, {4, 2, 7, 4}),
              (std::vector<std::string>{"w......", "w......", "w......", "wwwwwww"}));
}

TEST(TilemapGenerator, BackgroundFillsWhatIsNotGroundButNotTheHighestColumnAndRow) {
    Map map;
    // clang-format off
    LayerPicture::Paint(map.ground, {"#####",
                                     "#.=.#",
                                     "#...#",
                                     "#####"});
    // clang-format on
    map.FillBackground();
    // The platform cell in the middle gets background too: only ground keeps it out.
    EXPECT_EQ(LayerPicture::Read(map.background, {0, 0, 5, 4}),
              (std::vector<std::string>{".....", ".bbb.", ".bbb.", "....."}));
    // Other ground cells remain in column 4 and row 3, so these stay the highest after the two
    // cells are emptied.
    map.ground.Set(4, 1, TileData::Empty());
    map.ground.Set(2, 3, TileData::Empty());
    map.background.Clear();
    map.FillBackground();
    // (4, 1) lies in the highest column and (2, 3) in the highest row: neither is visited.
    EXPECT_TRUE(map.background.Get(4, 1).isEmpty());
    EXPECT_TRUE(map.background.Get(2, 3).isEmpty());
}

TEST(TilemapGenerator, MapBoundsAlwaysHoldTheOrigin) {
    Map map;
    map.ground.Set(5, 3, TileData::Brush(1));
    map.ground.Set(8, 4, TileData::Brush(1));
    // The size is the distance between the outermost cells, not their number: x from 0 to 8 gives
    // a width of 8.
    EXPECT_EQ(map.CalculateMapBounds(), (IntRect{0, 0, 8, 4}));
    map.wires.Set(-3, 9, TileData::Brush(4));
    // All layers count together: x now runs from -3 in the wires to 8 in the ground, which makes
    // 11.
    EXPECT_EQ(map.CalculateMapBounds(), (IntRect{-3, 0, 11, 9}));
}

TEST(TilemapGenerator, PatternStepsSkipChanceZeroAndRouteTheirPlacements) {
    Map map;
    Chunk& chunk = map.Add(0, 0, ChunkType::Normal, {2, 2, 8, 4});
    map.Add(1, 0, ChunkType::Corridor, {2, 2, 3, 3});
    map.FillGround();
    map.DrawRooms();
    auto& environment = map.m_patterns[Index(PatternSet::ChunkEnvironment)];
    environment.push_back(Marker({".", "#"}, {"o"}, {0, 1}));
    environment.back().m_maskID = "one";
    // The radius reaches far beyond the chunk, so the first placement keeps out others of the same
    // mask, and one piece is expected although the room's floor is eight cells wide.
    environment.back().m_radius = 1000.0f;
    auto& coins = map.m_patterns[Index(PatternSet::MapCoins)];
    coins.push_back(Marker({".", "#"}, {"o"}, {0, 1}));
    coins.back().m_propability = 0.0f;

    const engine::Random::State before = engine::Random::state();
    std::vector<IntRect> reserved;
    map.DrawPatternsOnMapArea(PatternSet::MapCoins, &reserved, true, false);
    // A pattern with chance zero must not even draw a random number, as that would shift every
    // later draw for the same seed.
    EXPECT_EQ(engine::Random::state(), before);

    map.DrawEnvironment(PatternSet::ChunkEnvironment, &reserved, true, false);
    // Only the Normal chunk is selected; its placement goes to its own list, not to the reserved one.
    ASSERT_EQ(chunk.m_environment.size(), 1u);
    // The block matches with its '#' on y = 1, just under the room, and the offset of one puts the
    // piece on the room's lowest row.
    EXPECT_EQ(chunk.m_environment[0].y, 2);
    EXPECT_TRUE(map.chunks[1]->m_environment.empty());
    EXPECT_TRUE(reserved.empty());
    const IntVec2 placed = chunk.m_environment[0].position();
    EXPECT_EQ(map.environment.Get(placed.x, placed.y), LayerPicture::Value('o'));

    // The room step appends its placements to the reserved list, which the coins then keep away from.
    map.m_patterns[Index(PatternSet::RoomEnvironment)] = {Marker({".", "#"}, {"o"}, {0, 1})};
    map.m_patterns[Index(PatternSet::RoomEnvironment)].back().m_expand = {
        0, 1}; // the room's floor lies below it
    map.DrawPatternsOnRoomArea(PatternSet::RoomEnvironment, &reserved, true, false);
    EXPECT_FALSE(reserved.empty());
    for (const IntRect& rect : reserved) {
        EXPECT_EQ(rect.y, 2);
    }
}
