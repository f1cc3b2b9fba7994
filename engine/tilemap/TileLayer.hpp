#pragma once
// A tile layer: an unbounded grid of 32-bit tile values on its object, drawn from a tile set, optionally
// solid. One cell is one world unit in the layer's local space; cell (x, y) covers [x, x + 1) x [y, y + 1).
//
// Writing a cell changes only the data. The layer's visible and physical form follows when it is
// rebuilt, at once (`Rebuild`) or at the end of the frame (`RequestRebuild`, for painting many cells):
// brushes choose their tiles, chunks of 16 x 16 cells that changed get their quads again (the others
// keep theirs, so a frame of tiles is a few large batches copied from caches), the objects carried by
// the previous build are destroyed and those of the current cells created (unless the global switch
// is off), and a solid layer gets one looped edge collider per outline of its solid cells. Cells whose
// tile or brush the tile set lacks draw nothing and are reported in one error per rebuild.

#include "engine/core/Color.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tilemap/TileCarriedObjects.hpp"
#include "engine/tilemap/TileChunkCache.hpp"
#include "engine/tilemap/TileGrid.hpp"
#include "engine/tilemap/TileLayerColliders.hpp"

#include <map>
#include <memory>
#include <set>

namespace engine {

class TileSet;

class TileLayer : public Renderer {
public:
    static constexpr float CELL_SIZE = 1.0f; // world units per cell at scale 1

    const std::shared_ptr<const TileSet>& tileSet() const { return m_tileSet; }
    // Every cell is drawn again at the next rebuild.
    void setTileSet(std::shared_ptr<const TileSet> tileSet);

    // The empty value for a cell that holds nothing.
    TileData GetTile(int x, int y) const { return m_grid.Get(x, y); }
    // Writing the empty value erases the cell; the extent grows to cover every written cell. Cells more
    // than 2^30 - 1 from the origin are refused (one error per layer).
    void SetTile(int x, int y, TileData value);
    // Empties every cell and destroys the carried objects; drawing and colliders follow at the next rebuild.
    void Clear();
    // Shrinks the extent to the cells that hold a value.
    void Trim() { m_grid.Trim(); }
    const TileExtent& extent() const { return m_grid.extent(); }
    int width() const { return extent().width(); }
    int height() const { return extent().height(); }
    // Cells that hold a value.
    int tileCount() const { return m_grid.usedCount(); }
    const TileGrid& grid() const { return m_grid; }
    // Writes every tile of `source` here with its brush id cleared, so this layer shows the tiles the
    // source's brushes chose without choosing again; cells without a tile stay empty.
    void CopyTilesWithoutBrushes(const TileLayer& source);

    void Rebuild();
    void RequestRebuild();
    bool rebuildPending() const { return m_rebuildPending; }

    // Cell size in local units, the same on both axes.
    static Vector2 cellSize() { return {CELL_SIZE, CELL_SIZE}; }
    // The cell holding a point of the layer's local space (floor, so negative points fall below and left
    // of the origin). A tolerance of 0.00001 is added first so a point computed to lie just short of a
    // cell border (0.9999999) counts as on it.
    static TileCoord CellAtLocal(Vector2 local);
    TileCoord CellAtWorld(Vector2 world) const {
        return CellAtLocal(transform().InverseTransformPoint(world));
    }
    // The centre of a cell, in the layer's local space and in the world.
    static Vector2 CellCenterLocal(int x, int y);
    Vector2 CellCenterWorld(int x, int y) const { return transform().TransformPoint(CellCenterLocal(x, y)); }

    // Hidden layers keep their cells, colliders and carried objects but draw nothing.
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Multiplies the colour of every tile.
    Color tint() const { return m_tint; }
    void setTint(Color tint) { m_tint = tint; }
    // How much the layer moves with the world as the camera moves: (1, 1) is fixed in the world, (0, 0)
    // fixed on the screen, in between a background that scrolls slower. Drawing only; colliders stay put.
    Vector2 parallaxFactor() const { return m_parallaxFactor; }
    void setParallaxFactor(Vector2 factor) { m_parallaxFactor = factor; }
    // Solid layers get colliders over their solid cells at the next rebuild.
    bool solid() const { return m_solid; }
    void setSolid(bool solid) { m_solid = solid; }
    int colliderChainCount() const { return m_colliders.count(); }
    const TileLayerColliders& colliders() const { return m_colliders; }
    const TileCarriedObjects& carriedObjects() const { return m_carried; }

    // The global switch for objects carried by tiles: while off, rebuilds create none (copies of layers,
    // such as drop shadows, would otherwise duplicate enemies and coins). On by default.
    static bool carriedObjectsEnabled();
    static void setCarriedObjectsEnabled(bool enabled);

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;
    void Describe(nlohmann::json& out) const override;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void MarkChanged(int x, int y);
    void ResolveAndCache();
    void LogUnknownCells() const;
    void BuildColliders();
    Affine2D LocalToWorld(const Bounds2D& visibleWorld) const;
    Routine RebuildAtEndOfFrame();

    TileGrid m_grid;
    std::shared_ptr<const TileSet> m_tileSet;
    // Chunks whose cells, or whose neighbours' cells, changed since the last rebuild.
    std::set<TileCoord> m_changedChunks;
    std::map<TileCoord, TileChunkCache> m_caches;
    Bounds2D m_localBounds;
    TileCarriedObjects m_carried;
    TileLayerColliders m_colliders;

    Color m_tint = Color::white();
    Vector2 m_parallaxFactor{1.0f, 1.0f};
    bool m_visible = true;
    bool m_solid = false;
    bool m_rebuildPending = false;
    bool m_rangeErrorLogged = false;
};

} // namespace engine
