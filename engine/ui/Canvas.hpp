#pragma once
// The root of a screen-space UI. Everything below its object is drawn over the world in hierarchy
// order (children over their parent, later siblings over earlier ones) and receives pointer events,
// top-most first. Canvases with a higher sorting order lie over lower ones.
//
// The canvas measures in reference pixels: it scales its content so that a screen of the reference
// resolution (1280x720) is covered one to one, and other screens in proportion, matching their width
// (`matchWidthOrHeight` 0), their height (1, the default, which keeps a landscape phone's controls the
// same share of its height) or a logarithmic blend of both. Its rectangle is the whole screen in
// reference pixels, centred on its object. Each frame it places its object over the screen (a root
// object; its transform is driven) and brings the layout of every element below it up to date.

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/Rect.hpp"

#include <vector>

namespace engine::ui {

class Graphic;

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    Vector2 referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(Vector2 resolution) { m_referenceResolution = resolution; }
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    // Screen pixels per reference pixel on the current screen.
    float scaleFactor() const;
    // The screen in reference pixels, centred on the canvas's origin.
    Rect rect() const;

    // Places the canvas over the screen and brings the layout of every element below it up to date.
    void UpdateLayout();
    // Appends the active, enabled graphics below the canvas in drawing order, back to front.
    void CollectGraphics(std::vector<Graphic*>& graphics) const;

    static const std::vector<Canvas*>& all();
    // The active, enabled canvases, back to front.
    static std::vector<Canvas*> InDrawingOrder();

private:
    Vector2 m_referenceResolution{1280.0f, 720.0f};
    float m_matchWidthOrHeight = 1.0f;
    int m_sortingOrder = 0;
};

} // namespace engine::ui
