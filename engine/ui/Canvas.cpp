/*
 * Registers each living canvas, fits it to the screen and walks the objects below it for layout
 * and drawing. UpdateLayout writes the canvas's own transform first and then descends parent
 * before child. CollectGraphics descends in the same order, which yields the graphics back to
 * front. The scale factor links the two units in use: screen pixels outside the canvas, reference
 * pixels inside.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// A local static exists from the first call on, so even a canvas built during static
// initialisation can register. The pointers do not own; the destructor takes each one out.
std::vector<Canvas*>& Instances() {
    static std::vector<Canvas*> instances;
    return instances;
}

// Sizes are kept to at least 1, because scaleFactor takes their logarithm and a width or height of
// 0 would give minus infinity.
Vector2 ScreenSize() {
    return {static_cast<float>(std::max(Screen::width(), 1)),
            static_cast<float>(std::max(Screen::height(), 1))};
}

void UpdateLayoutBelow(const Transform& parent) {
    for (Transform* child : parent.children()) {
        if (RectTransform* rectTransform = child->GetComponent<RectTransform>()) {
            rectTransform->UpdateLayout();
        }
        // Descends through children without a RectTransform too, and through inactive ones, unlike
        // CollectBelow.
        UpdateLayoutBelow(*child);
    }
}

void CollectBelow(const Transform& parent, std::vector<Graphic*>& graphics) {
    for (const Transform* child : parent.children()) {
        const GameObject& object = child->gameObject();
        if (!object.activeSelf()) {
            // Skipping here leaves out the whole subtree of an inactive object, while a disabled
            // graphic further down leaves out only itself.
            continue;
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->enabled()) {
                graphics.push_back(graphic);
            }
        }
        CollectBelow(*child, graphics);
    }
}

} // namespace

Canvas::Canvas() {
    Instances().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Instances(), this);
}

const std::vector<Canvas*>& Canvas::all() {
    return Instances();
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Instances(), std::back_inserter(canvases),
                         [](const Canvas* canvas) { return canvas->isActiveAndEnabled(); });
    // The sort is stable, so canvases of equal order stay in the order they were created and the
    // newer one lies on top.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::setMatchWidthOrHeight(float match) {
    m_matchWidthOrHeight = Mathf::Clamp01(match);
}

float Canvas::scaleFactor() const {
    const Vector2 screen = ScreenSize();
    if (m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the logarithms makes a screen twice as wide and half as high come out at 1 for 0.5.
    const float widthLog = std::log2(screen.x / m_referenceResolution.x);
    const float heightLog = std::log2(screen.y / m_referenceResolution.y);
    // With the default match of 1 only the height counts: a 2340x1080 screen against 1280x720
    // gives 1080 / 720 = 1.5.
    return std::exp2(Mathf::Lerp(widthLog, heightLog, m_matchWidthOrHeight));
}

Rect Canvas::rect() const {
    // A 2340x1080 screen at scale 1.5 measures 1560x720, so the rectangle runs from (-780, -360)
    // to (780, 360).
    const Vector2 size = ScreenSize() / scaleFactor();
    return {size * -0.5f, size * 0.5f};
}

void Canvas::UpdateLayout() {
    const Vector2 screen = ScreenSize();
    const float scale = scaleFactor();
    // Written only on change: every write would tell the transform's watchers that it moved.
    const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (transform().position() != position) {
        transform().setPosition(position);
    }
    if (transform().rotation() != 0.0f) {
        transform().setRotation(0.0f);
    }
    if (transform().localScale() != Vector3{scale, scale, 1.0f}) {
        transform().setLocalScale({scale, scale, 1.0f});
    }
    UpdateLayoutBelow(transform());
}

void Canvas::CollectGraphics(std::vector<Graphic*>& graphics) const {
    CollectBelow(transform(), graphics);
}

} // namespace engine::ui
