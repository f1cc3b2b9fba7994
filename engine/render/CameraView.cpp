/*
 * Builds one affine map from world units to pixels and gets the screen and target conversions from
 * it by inverting it or flipping y. The private size, width and height hold their inputs above
 * zero, so the scale and the aspect ratio never divide by zero.
 */
#include "engine/render/CameraView.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-4f;
}

float CameraView::size() const {
    return std::max(orthographicSize, MIN_ORTHOGRAPHIC_SIZE);
}
int CameraView::width() const {
    return std::max(pixelWidth, 1);
}
int CameraView::height() const {
    return std::max(pixelHeight, 1);
}

float CameraView::aspect() const {
    return static_cast<float>(width()) / static_cast<float>(height());
}

// The full height shows twice the orthographic size: 720 pixels at size 5 give 72 pixels per unit.
float CameraView::pixelsPerUnit() const {
    return static_cast<float>(height()) / (2.0f * size());
}

Affine2D CameraView::cameraToWorld() const {
    return Affine2D::TRS(position, rotation, Vector2::one());
}

Affine2D CameraView::WorldToCameraPixels(float ySign) const {
    const float scale = pixelsPerUnit();
    const Affine2D toPixels{scale,
                            0.0f,
                            0.0f,
                            ySign * scale,
                            0.5f * static_cast<float>(width()),
                            0.5f * static_cast<float>(height())};
    // The inverse applies first and brings the point into camera space. At 1280 x 720 and size 5,
    // a point one unit above an unrotated camera lands at y 432, or at 288 with ySign -1.
    return toPixels * cameraToWorld().Inverse();
}

Vector2 CameraView::WorldToScreen(Vector2 world) const {
    return WorldToCameraPixels(1.0f).Apply(world);
}

Vector2 CameraView::ScreenToWorld(Vector2 screen) const {
    return WorldToCameraPixels(1.0f).Inverse().Apply(screen);
}

Affine2D CameraView::worldToTarget() const {
    return WorldToCameraPixels(-1.0f);
}

Bounds2D CameraView::worldBounds() const {
    const float halfHeight = size();
    const float halfWidth = halfHeight * aspect();
    const Bounds2D local{{-halfWidth, -halfHeight}, {halfWidth, halfHeight}};
    return local.Transformed(cameraToWorld());
}

} // namespace engine
