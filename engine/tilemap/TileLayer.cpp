/*
 * Connects a grid of tile values to drawing, collision and carried objects. Writes change only the
 * grid and note which chunks they affect; nothing visible follows until Rebuild, which runs
 * directly or once at the end of the frame after RequestRebuild. Rebuild lets brushes choose
 * tiles, refreshes the caches of the noted chunks, then remakes the carried objects and colliders
 * from all caches. Draw reads only the caches, so it shows the state of the last rebuild.
 */
#include "engine/tilemap/TileLayer.hpp"

#include "engine/core/Log.hpp"
#include "engine/tilemap/TileBrushResolver.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

// Shared by all layers and read during Rebuild, so a change leaves existing objects alone until
// their layer is next rebuilt.
bool g_carriedObjectsEnabled = true;

constexpr const char* REBUILD_ROUTINE = "Rebuild tile layer";
// Added before dividing, so a point that rounding left just short of a cell border counts as on it.
constexpr float CELL_TOLERANCE = 0.00001f;

int FloorToCell(float coordinate) {
    // NaN and infinity have no cell, and converting them to int would be undefined.
    if (!std::isfinite(coordinate)) {
        return 0;
    }
    const float cell = std::floor((coordinate + CELL_TOLERANCE) / TileLayer::CELL_SIZE);
    // One step past the allowed range, 2^30, which a float holds exactly and an int can store. Far
    // points thus land on a cell that reads as empty instead of overflowing.
    constexpr auto LIMIT = static_cast<float>(TileGrid::MAX_COORDINATE + 1);
    return static_cast<int>(std::clamp(cell, -LIMIT, LIMIT));
}

Affine2D Translation(Vector2 offset) {
    return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y};
}

Vector2 OriginOf(TileCoord chunk) {
    const TileCoord origin = TileGrid::ChunkOrigin(chunk);
    return {static_cast<float>(origin.x), static_cast<float>(origin.y)};
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

} // namespace

bool TileLayer::carriedObjectsEnabled() {
    return g_carriedObjectsEnabled;
}

void TileLayer::setCarriedObjectsEnabled(bool enabled) {
    g_carriedObjectsEnabled = enabled;
}

void TileLayer::setTileSet(std::shared_ptr<const TileSet> tileSet) {
    m_tileSet = std::move(tileSet);
    // Any tile or brush id may mean something else in the new set, so every stored chunk is due
    // again at the next rebuild.
    for (const auto& [chunk, cells] : m_grid.chunks()) {
        m_changedChunks.insert(chunk);
    }
}

void TileLayer::SetTile(int x, int y, TileData value) {
    if (!m_grid.Set(x, y, value)) {
        // Logged once per layer, so a loop writing out of range does not flood the log.
        if (!m_rangeErrorLogged) {
            m_rangeErrorLogged = true;
            Log::Error("Tile layer '" + gameObject().name() + "': cell (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") lies further than " +
                           std::to_string(TileGrid::MAX_COORDINATE) +
                           " cells from the origin; such writes are ignored",
                       *this);
        }
        return;
    }
    MarkChanged(x, y);
}

void TileLayer::MarkChanged(int x, int y) {
    // A brush looks at all eight neighbours, so a cell on a chunk's border changes the chunks beside it too.
    const int column = x & (TileGrid::CHUNK_SIZE - 1);
    const int row = y & (TileGrid::CHUNK_SIZE - 1);
    // Cell (16, 5) is column 0 of chunk (1, 0), so chunk (0, 0) is marked as well. A corner cell
    // such as (15, 15) marks four chunks.
    const int left = column == 0 ? -1 : 0;
    const int right = column == TileGrid::CHUNK_SIZE - 1 ? 1 : 0;
    const int below = row == 0 ? -1 : 0;
    const int above = row == TileGrid::CHUNK_SIZE - 1 ? 1 : 0;
    const TileCoord chunk = TileGrid::ChunkOf(x, y);
    for (int dy = below; dy <= above; ++dy) {
        for (int dx = left; dx <= right; ++dx) {
            m_changedChunks.insert({chunk.x + dx, chunk.y + dy});
        }
    }
}

void TileLayer::Clear() {
    m_grid.Clear();
    m_carried.DestroyAll();
    // The caches stay, and are still drawn, until the next rebuild finds these chunks gone from
    // the grid and drops them.
    for (const auto& [chunk, cache] : m_caches) {
        m_changedChunks.insert(chunk);
    }
}

void TileLayer::CopyTilesWithoutBrushes(const TileLayer& source) {
    for (const auto& [chunk, cells] : source.grid().chunks()) {
        const TileCoord origin = TileGrid::ChunkOrigin(chunk);
        for (int index = 0; index < TileGrid::CHUNK_CELLS; ++index) {
            const TileData copy = TileData{cells.cells[static_cast<std::size_t>(index)]}.WithoutBrush();
            // Empty source cells, and brush cells that have no tile yet, are not copied, so this
            // layer keeps what it has there.
            if (!copy.isEmpty()) {
                SetTile(origin.x + index % TileGrid::CHUNK_SIZE, origin.y + index / TileGrid::CHUNK_SIZE,
                        copy);
            }
        }
    }
}

void TileLayer::Rebuild() {
    // Cleared first, so a routine already waiting for the end of this frame finds nothing left to
    // do.
    m_rebuildPending = false;
    ResolveAndCache();
    LogUnknownCells();
    // Create only appends, so the old objects have to go first, also when carried objects have
    // since been switched off.
    m_carried.DestroyAll();
    if (carriedObjectsEnabled()) {
        // Gathered from all chunks before the call, so missing templates give one error per layer
        // instead of one per chunk.
        std::vector<TileChunkCache::CarriedObject> carried;
        for (const auto& [chunk, cache] : m_caches) {
            carried.insert(carried.end(), cache.carriedObjects().begin(), cache.carriedObjects().end());
        }
        m_carried.Create(*this, carried);
    }
    BuildColliders();
}

void TileLayer::RequestRebuild() {
    m_rebuildPending = true;
    // However many requests arrive in a frame, one routine serves them. An inactive layer only
    // keeps the flag, and OnEnable starts the routine later.
    if (isActiveAndEnabled() && !IsRoutineRunning(REBUILD_ROUTINE)) {
        StartRoutine(REBUILD_ROUTINE, RebuildAtEndOfFrame());
    }
}

Routine TileLayer::RebuildAtEndOfFrame() {
    co_await EndOfFrame{};
    // A direct call to Rebuild may have done the work while this routine waited.
    if (m_rebuildPending) {
        Rebuild();
    }
}

void TileLayer::OnEnable() {
    if (m_rebuildPending) {
        RequestRebuild();
    }
}

void TileLayer::OnDestroy() {
    m_carried.DestroyAll();
    m_colliders.RemoveAll();
}

void TileLayer::ResolveAndCache() {
    if (m_tileSet) {
        // Brushes go first because the caches below are built from the tile ids they store. They
        // write to the grid directly and not through SetTile, so the set being walked here does
        // not change.
        for (const TileCoord chunk : m_changedChunks) {
            // MarkChanged also notes neighbouring chunks that may hold no cells at all.
            if (m_grid.chunks().contains(chunk)) {
                TileBrushResolver::Resolve(m_grid, chunk, *m_tileSet);
            }
        }
    }
    for (const TileCoord chunk : m_changedChunks) {
        const auto cells = m_grid.chunks().find(chunk);
        // The chunk has lost its last used cell or never had one; erasing an absent cache does
        // nothing.
        if (cells == m_grid.chunks().end()) {
            m_caches.erase(chunk);
        } else {
            m_caches.insert_or_assign(chunk, TileChunkCache::Build(chunk, cells->second, m_tileSet.get()));
        }
    }
    m_changedChunks.clear();
    // Rebuilt from every cache, changed or not, because a box that only grows could not shrink
    // after tiles were erased.
    m_localBounds = {};
    for (const auto& [chunk, cache] : m_caches) {
        if (!cache.bounds().empty()) {
            m_localBounds.Encapsulate(OriginOf(chunk) + cache.bounds().min);
            m_localBounds.Encapsulate(OriginOf(chunk) + cache.bounds().max);
        }
    }
}

void TileLayer::LogUnknownCells() const {
    int unknown = 0;
    const TileChunkCache* first = nullptr;
    for (const auto& [chunk, cache] : m_caches) {
        // Unchanged chunks count too, so the error returns on each rebuild for as long as such
        // cells remain.
        unknown += cache.unknownCount();
        if (first == nullptr && cache.unknownCount() > 0) {
            first = &cache;
        }
    }
    if (first == nullptr) {
        return;
    }
    const std::string layer = "Tile layer '" + gameObject().name() + "'";
    // Without a tile set every used cell is unknown, so naming the first one would tell nothing.
    if (!m_tileSet) {
        Log::Error(layer + " has no tile set: its " + std::to_string(unknown) + " cells draw nothing", *this);
        return;
    }
    const TileData value = first->firstUnknownValue();
    Log::Error(layer + ": " + std::to_string(unknown) + " cells name a tile or brush that tile set '" +
                   m_tileSet->name() + "' lacks, the first at (" +
                   std::to_string(first->firstUnknownCell().x) + ", " +
                   std::to_string(first->firstUnknownCell().y) + ") holding " + Hex(value.value) + " (tile " +
                   std::to_string(value.tileId()) + ", brush " + std::to_string(value.brushId()) +
                   "); they draw nothing",
               *this);
}

void TileLayer::BuildColliders() {
    if (!m_solid) {
        // Removes chains left from a time when the layer was solid.
        m_colliders.RemoveAll();
        return;
    }
    TileOutline::SolidChunks solid;
    for (const auto& [chunk, cache] : m_caches) {
        if (cache.solid().any()) {
            solid.emplace(chunk, cache.solid());
        }
    }
    // All solid chunks are handed over in one call, even if only one changed.
    m_colliders.Apply(gameObject(), TileOutline::Trace(solid));
}

TileCoord TileLayer::CellAtLocal(Vector2 local) {
    return {FloorToCell(local.x), FloorToCell(local.y)};
}

Vector2 TileLayer::CellCenterLocal(int x, int y) {
    return {(static_cast<float>(x) + 0.5f) * CELL_SIZE, (static_cast<float>(y) + 0.5f) * CELL_SIZE};
}

Affine2D TileLayer::LocalToWorld(const Bounds2D& visibleWorld) const {
    const Affine2D placed = transform().localToWorld();
    if (m_parallaxFactor == Vector2::one()) {
        return placed;
    }
    // The camera sits at the centre of what it sees; the layer follows it by the part it does not move
    // with the world.
    const Vector2 camera = (visibleWorld.min + visibleWorld.max) * 0.5f;
    // With a factor of 0.25 and the camera at x = 8, the layer shifts by 8 * 0.75 = 6 and so
    // appears to move at a quarter of the camera's speed. A factor of 0 keeps it fixed to the
    // camera.
    return Translation(Vector2::Scale(camera, Vector2::one() - m_parallaxFactor)) * placed;
}

Bounds2D TileLayer::worldBounds() const {
    if (!m_visible || m_localBounds.empty()) {
        return {};
    }
    if (m_parallaxFactor != Vector2::one()) {
        // Where it is drawn depends on the camera: let every camera ask, and cull chunks in Draw.
        constexpr float FAR = std::numeric_limits<float>::max();
        return {{-FAR, -FAR}, {FAR, FAR}};
    }
    // Without parallax the box does not depend on the camera, so one answer serves every view.
    return m_localBounds.Transformed(transform().localToWorld());
}

void TileLayer::Draw(DrawList& drawList, const Bounds2D& visibleWorld) const {
    if (!m_visible) {
        return;
    }
    const Affine2D layerToWorld = LocalToWorld(visibleWorld);
    // Applied while copying, so a new tint shows without a rebuild.
    const Color32 color = Color32::From(m_tint);
    const SortKey key = sortKey();
    for (const auto& [chunk, cache] : m_caches) {
        if (cache.quads().empty()) {
            continue;
        }
        // Read from right to left: chunk cells are moved to their place in the layer first, then
        // the layer is placed in the world.
        const Affine2D chunkToWorld = layerToWorld * Translation(OriginOf(chunk));
        // Culls per chunk, which also covers parallax layers, whose world bounds rule nothing out.
        if (!cache.bounds().Transformed(chunkToWorld).Overlaps(visibleWorld)) {
            continue;
        }
        for (const TileChunkCache::Quads& quads : cache.quads()) {
            // Each quad has four cached corners, so the division is exact; the corners are copied
            // in the same order.
            const std::span<Vertex> corners =
                drawList.AllocateQuads(key, quads.texture.get(), BlendMode::Alpha, quads.corners.size() / 4);
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vertex& local = quads.corners[i];
                const Vector2 world = chunkToWorld.Apply({local.x, local.y});
                corners[i] = {world.x, world.y, color, local.u, local.v};
            }
        }
    }
}

void TileLayer::Describe(nlohmann::json& out) const {
    Renderer::Describe(out);
    const TileExtent& area = extent();
    out["tileSet"] = m_tileSet ? m_tileSet->name() : "";
    out["size"] = {area.width(), area.height()};
    out["extent"] = {{"minX", area.minX}, {"minY", area.minY}, {"maxX", area.maxX}, {"maxY", area.maxY}};
    out["tileCount"] = tileCount();
    out["colliderChains"] = colliderChainCount();
    out["carriedObjects"] = m_carried.count();
    // Counts cached chunks, so it changes with a rebuild and not with each write.
    out["chunks"] = m_caches.size();
    out["visible"] = m_visible;
    out["solid"] = m_solid;
    out["tint"] = {m_tint.r, m_tint.g, m_tint.b, m_tint.a};
    out["parallaxFactor"] = {m_parallaxFactor.x, m_parallaxFactor.y};
    out["rebuildPending"] = m_rebuildPending;
}

} // namespace engine
