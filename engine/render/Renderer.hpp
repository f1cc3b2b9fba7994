#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Bounds2D.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SortingLayers.hpp"

#include <string>
#include <vector>

namespace engine {

// The base of every component that draws in the world (sprites, lines, meshes, text; particle systems
// and tile layers build on it too). Every frame the render system visits each active, enabled renderer
// whose world box touches a camera's view and has it add its triangles, in world units, to the frame's
// draw list under its sort key: its sorting layer (by name), its order in the layer, then its z.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void setSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    SortKey sortKey() const;

    // The box in world units that the drawn triangles stay inside; empty when there is nothing to draw.
    virtual Bounds2D worldBounds() const = 0;
    // Adds this renderer's triangles; `visibleWorld` is the box the camera sees, for renderers that can
    // leave out what lies outside it.
    virtual void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const = 0;

    void Describe(nlohmann::json& out) const override;

    // Every renderer that exists, in creation order.
    static const std::vector<Renderer*>& all();

private:
    std::string m_sortingLayerName{SortingLayers::DEFAULT};
    int m_sortingOrder = 0;
};

} // namespace engine
