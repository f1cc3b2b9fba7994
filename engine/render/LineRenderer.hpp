#pragma once

#include "engine/core/Vector3.hpp"
#include "engine/render/Polyline.hpp"
#include "engine/render/Renderer.hpp"

#include <vector>

namespace engine {

// Draws a line through a list of points, its width (world units) and colour blended from start to end.
// Points are world positions, or, with `useWorldSpace` off, positions in the object's local space that
// move with it. z is ignored.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Growing adds points at the origin; a negative count means none.
    void setPositionCount(int count);
    // An index outside [0, positionCount) is a logged error: the call is ignored / reads the origin.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void setPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return m_positions; }

    float startWidth() const { return m_style.startWidth; }
    void setStartWidth(float width) { m_style.startWidth = width; }
    float endWidth() const { return m_style.endWidth; }
    void setEndWidth(float width) { m_style.endWidth = width; }
    Color startColor() const { return m_style.startColor; }
    void setStartColor(Color color) { m_style.startColor = color; }
    Color endColor() const { return m_style.endColor; }
    void setEndColor(Color color) { m_style.endColor = color; }
    bool loop() const { return m_style.loop; }
    void setLoop(bool loop) { m_style.loop = loop; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void setUseWorldSpace(bool useWorldSpace) { m_useWorldSpace = useWorldSpace; }

    Bounds2D worldBounds() const override;
    void Draw(DrawList& drawList, const Bounds2D& visibleWorld) const override;

private:
    bool IsIndexValid(int index, const char* operation) const;
    Affine2D pointsToWorld() const;

    std::vector<Vector3> m_positions;
    LineStyle m_style;
    bool m_useWorldSpace = true;
};

} // namespace engine
