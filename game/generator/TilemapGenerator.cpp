/*
 * Solid ground is laid over the whole chunk grid, then rooms and passages are cut out of it by
 * writing empty cells, so each step builds on what the earlier ones left in the shared layer
 * group. Pattern steps and wires then work on that carved map. Rectangles placed by the
 * environment step are kept in their chunks and later give the wires their starting points, so
 * that step has to come before the wires. The background is derived from the finished ground and
 * therefore comes last. Since the random draws share one stream, moving a step changes the level a
 * seed gives.
 */
#include "game/generator/TilemapGenerator.hpp"

#include "engine/core/Assert.hpp"
#include "game/generator/ExtendedRandom.hpp"
#include "game/generator/RectIntExtentions.hpp"

#include <algorithm>
#include <array>

using engine::TileData;

// The result is dereferenced straight away, so the assertion names the missing layer before a step
// can use a null pointer.
GeneratorLayer& TilemapGenerator::RequiredLayer(std::string_view name) {
    GeneratorLayer* const layer = m_tilemapGroup.FindLayer(name);
    ZET_ASSERT(layer != nullptr, "the generator's layers lack Ground, Background or Wires; list them in the "
                                 "generator's settings");
    return *layer;
}

void TilemapGenerator::FullGenerateMap() {
    m_tilemapGroup.ClearAll();
    m_patternGenerator.Clear();
    if (m_useSeed) {
        // Seeding has to precede the layout, which draws from the same stream. Without it the
        // stream simply goes on from its current state.
        engine::Random::InitState(m_seed);
    }
    Generate();
    m_checkpoints.m_layout = engine::Random::state();

    FillGround();
    DrawRooms();
    DrawConnections();
    constexpr bool shuffle = true;
    constexpr bool overstep = false;
    // The ground steps pass no list, so their shapes neither avoid reserved rectangles nor add
    // any.
    DrawPatternsOnMapArea(PatternSet::MapGround, nullptr, shuffle, overstep);
    DrawPatternsOnChunkArea(PatternSet::ChunkGround, nullptr, shuffle, overstep);
    DrawPatternsOnRoomArea(PatternSet::RoomGround, nullptr, shuffle, overstep);
    DrawPatternsOnMapArea(PatternSet::MapCleaners, nullptr, shuffle, overstep);
    DrawPatternsOnChunkArea(PatternSet::ChunkEnemies, nullptr, shuffle, overstep);
    // The list starts empty here, after the ground, cleaner and enemy steps, so their placements
    // do not block the environment. The room step fills it, and the chunk environment and the
    // coins are then tested against it.
    std::vector<IntRect> reserved;
    DrawPatternsOnRoomArea(PatternSet::RoomEnvironment, &reserved, shuffle, overstep);
    DrawEnvironment(PatternSet::ChunkEnvironment, &reserved, shuffle, overstep);
    m_checkpoints.m_patterns = engine::Random::state();

    DrawWires();
    DrawPatternsOnMapArea(PatternSet::MapWires, nullptr, shuffle, overstep);
    DrawPatternsOnMapArea(PatternSet::MapCoins, &reserved, shuffle, overstep);
    // This reads which cells still hold ground, so it must follow every step that can change the
    // ground layer.
    FillBackground();
    m_checkpoints.m_tilemap = engine::Random::state();
}

// The corner (x, y) is the lowest cell and the far edge is exclusive: x = 3 with width 4 writes
// columns 3 to 6.
void TilemapGenerator::FillArea(int x, int y, int width, int height, TileData tileData,
                                GeneratorLayer& layer) {
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            layer.Set(x + j, y + i, tileData);
        }
    }
}

void TilemapGenerator::FillGround() {
    GeneratorLayer& ground = RequiredLayer(GROUND_LAYER_NAME);
    const IntRect& cells = m_chunks.m_bounds;
    const int w = m_layout.m_chunkWidth;
    const int h = m_layout.m_chunkHeight;
    // Every cell of the grid's box, also those without a chunk; neighbouring fills overlap by four tiles,
    // so the whole layout gets a solid border two tiles thick.
    for (int cy = cells.yMin(); cy <= cells.yMax(); ++cy) {
        for (int cx = cells.xMin(); cx <= cells.xMax(); ++cx) {
            // With chunks 10 wide, cell 0 fills columns -2 to 11 and cell 1 fills columns 8 to 21,
            // sharing columns 8 to 11. The max corner of the box is visited too, so a box from (0,
            // 0) to (1, 1) fills four chunk cells.
            FillArea(cx * w - 2, cy * h - 2, w + 4, h + 4, TileData::Brush(m_groundId), ground);
        }
    }
}

// Carving overwrites ground with empty cells, so it works only after the fill and before patterns
// that look for open space or walls.
void TilemapGenerator::DrawRooms() {
    GeneratorLayer& ground = RequiredLayer(GROUND_LAYER_NAME);
    for (const Chunk* const chunk : m_chunks.Values()) {
        const IntRect room = chunk->RoomBounds();
        FillArea(room.xMin(), room.yMin(), room.width, room.height, TileData::Empty(), ground);
    }
}

// Cells a passage shares with a room are written empty twice, which changes nothing.
void TilemapGenerator::DrawConnections() {
    GeneratorLayer& ground = RequiredLayer(GROUND_LAYER_NAME);
    for (const auto& connection : m_connections) {
        const IntRect passage = connection->ConnectionBounds();
        FillArea(passage.xMin(), passage.yMin(), passage.width, passage.height, TileData::Empty(), ground);
    }
}

void TilemapGenerator::DrawPatternsOnMapArea(PatternSet set, std::vector<IntRect>* reserved, bool shuffle,
                                             bool overstep) {
    for (const ChunkPattern& pattern : m_patterns[Index(set)]) {
        if (pattern.m_propability == 0.0f) {
            continue;
        }
        // The bounds are measured anew for each pattern, because the one before may have written
        // outside the area used so far.
        const IntRect area = RectIntExtentions::Expand(CalculateMapBounds(), pattern.m_expand);
        m_patternGenerator.FindAndApplyPatternsOnArea(area, pattern, m_tilemapGroup, reserved, shuffle,
                                                      overstep);
    }
}

void TilemapGenerator::DrawPatternsOnChunkArea(PatternSet set, std::vector<IntRect>* reserved, bool shuffle,
                                               bool overstep) {
    DrawPatternsPerChunk(set, Area::Chunk, reserved, false, shuffle, overstep);
}

void TilemapGenerator::DrawPatternsOnRoomArea(PatternSet set, std::vector<IntRect>* reserved, bool shuffle,
                                              bool overstep) {
    DrawPatternsPerChunk(set, Area::Room, reserved, false, shuffle, overstep);
}

void TilemapGenerator::DrawEnvironment(PatternSet set, std::vector<IntRect>* reserved, bool shuffle,
                                       bool overstep) {
    DrawPatternsPerChunk(set, Area::Chunk, reserved, true, shuffle, overstep);
}

// Patterns form the outer loop: one pattern visits all its chunks before the next pattern starts.
// Swapping the loops would change both the order of the draws and which placement gets a contested
// spot first.
void TilemapGenerator::DrawPatternsPerChunk(PatternSet set, Area area, std::vector<IntRect>* reserved,
                                            bool toEnvironment, bool shuffle, bool overstep) {
    for (const ChunkPattern& pattern : m_patterns[Index(set)]) {
        if (pattern.m_propability == 0.0f) {
            continue;
        }
        const std::vector<int> selected = pattern.ReturnSelectedElements();
        for (Chunk* const chunk : m_chunks.Values()) {
            // The selection holds chunk types as integers; a chunk of another type is passed over
            // before any placement is tried.
            if (std::find(selected.begin(), selected.end(), static_cast<int>(chunk->m_chunkType)) ==
                selected.end()) {
                continue;
            }
            const IntRect bounds = area == Area::Chunk ? chunk->ChunkBounds() : chunk->RoomBounds();
            const std::vector<IntRect> placed = m_patternGenerator.FindAndApplyPatternsOnArea(
                RectIntExtentions::Expand(bounds, pattern.m_expand), pattern, m_tilemapGroup, reserved,
                shuffle, overstep);
            // Environment placements go to their own chunk instead of the shared list, because the
            // wires later need to know which chunk each piece belongs to.
            std::vector<IntRect>* const target = toEnvironment ? &chunk->m_environment : reserved;
            if (target != nullptr) {
                target->insert(target->end(), placed.begin(), placed.end());
            }
        }
    }
}

// Wires between chunks are laid first and run their full length. The branches from environment
// pieces come second and may stop early, since they only need to reach a wire already there.
void TilemapGenerator::DrawWires() {
    GeneratorLayer& wires = RequiredLayer(WIRES_LAYER_NAME);
    for (const auto& connection : m_connections) {
        ConnectPointsUsingWires(connection->m_start->m_wireConnection, connection->m_end->m_wireConnection,
                                wires, false);
    }
    for (const Chunk* const chunk : m_chunks.Values()) {
        std::vector<IntVec2> points;
        points.reserve(chunk->m_environment.size());
        for (const IntRect& area : chunk->m_environment) {
            // Each environment rectangle gives one random cell as the start of its branch; a chunk
            // without environment gets no branches.
            points.push_back(ExtendedRandom::RandomPositionsInRect(area));
        }
        for (const IntVec2 point : points) {
            ConnectPointsUsingWires(point, chunk->m_wireConnection, wires, true);
        }
    }
}

// From (0, 0) to (2, 1) the path is (1, 0), (2, 0), (2, 1). From (0, 0) to (2, -1) it goes down
// first: (0, -1), (1, -1), (2, -1).
void TilemapGenerator::ConnectPointsUsingWires(IntVec2 start, IntVec2 end, GeneratorLayer& wires,
                                               bool stopOnConnection) const {
    const TileData wire = TileData::Brush(m_wiresId);
    // The loop moves before it compares with the end, so equal points would step left past the
    // target and miss it.
    if (start == end) {
        wires.Set(start.x, start.y, wire);
        return;
    }
    // A step of -1 on an axis where both points agree is never taken, as that axis has no distance
    // to cover.
    const int stepX = end.x > start.x ? 1 : -1;
    const int stepY = end.y > start.y ? 1 : -1;
    const bool horizontalFirst = end.x > start.x && end.y > start.y;
    IntVec2 cur = start;
    IntVec2 last = start;
    while (true) {
        // On the first pass `last` equals `cur`, so all four neighbours count and a start beside a
        // wire becomes a single cell. The touching cell is still written, which closes the gap.
        if (stopOnConnection && CheckConnection(cur, last, wires)) {
            wires.Set(cur.x, cur.y, wire);
            return;
        }
        wires.Set(cur.x, cur.y, wire);
        last = cur;
        if (horizontalFirst) {
            cur = cur.x != end.x ? cur + IntVec2{stepX, 0} : cur + IntVec2{0, stepY};
        } else {
            cur = cur.y != end.y ? cur + IntVec2{0, stepY} : cur + IntVec2{stepX, 0};
        }
        if (cur == end) {
            wires.Set(end.x, end.y, wire);
            return;
        }
    }
}

// The cell before is left out because this line has just put a wire there; counting it would end
// every branch at its second cell. Diagonal neighbours do not connect.
bool TilemapGenerator::CheckConnection(IntVec2 cur, IntVec2 last, const GeneratorLayer& wires) const {
    constexpr std::array<IntVec2, 4> NEIGHBOURS = {IntVec2::left(), IntVec2::right(), IntVec2::up(),
                                                   IntVec2::down()};
    bool connected = false;
    for (const IntVec2 offset : NEIGHBOURS) {
        const IntVec2 cell = cur + offset;
        connected = connected || (cell != last && wires.Get(cell.x, cell.y).brushId() == m_wiresId);
    }
    return connected;
}

void TilemapGenerator::FillBackground() {
    const GeneratorLayer& ground = RequiredLayer(GROUND_LAYER_NAME);
    GeneratorLayer& background = RequiredLayer(BACKGROUND_LAYER_NAME);
    const TileData brush = TileData::Brush(m_backgroundId);
    // The highest used column and row are not visited: they belong to the ground's outer border.
    for (int y = ground.lowest().y; y < ground.highest().y; ++y) {
        for (int x = ground.lowest().x; x < ground.highest().x; ++x) {
            // Cells holding any other tile or brush also get background, so it shows behind
            // whatever does not cover the cell fully.
            if (ground.Get(x, y).brushId() != m_groundId) {
                background.Set(x, y, brush);
            }
        }
    }
}

IntRect TilemapGenerator::CalculateMapBounds() const {
    IntVec2 lowest{0, 0};
    IntVec2 highest{0, 0};
    for (const auto& layer : m_tilemapGroup.layers()) {
        // An empty layer has no used cell, so its corners must not stretch the box.
        if (layer->empty()) {
            continue;
        }
        lowest = {std::min(lowest.x, layer->lowest().x), std::min(lowest.y, layer->lowest().y)};
        highest = {std::max(highest.x, layer->highest().x), std::max(highest.y, layer->highest().y)};
    }
    // The size is the distance between the corner cells, not their count: (-2, -2) to (21, 11)
    // gives 23 by 13, though 24 by 14 cells lie in between, corners included.
    return {lowest, highest - lowest};
}
