#include "engine/render/CameraView.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-4f;
}

float CameraView::Size() const {
    return std::max(orthographicSize, MIN_ORTHOGRAPHIC_SIZE);
}
int CameraView::Width() const {
    return std::max(pixelWidth, 1);
}
int CameraView::Height() const {
    return std::max(pixelHeight, 1);
}

float CameraView::Aspect() const {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

float CameraView::PixelsPerUnit() const {
    return static_cast<float>(Height()) / (2.0f * Size());
}

Affine2D CameraView::CameraToWorld() const {
    return Affine2D::TRS(position, rotation, Vector2::one());
}

Affine2D CameraView::WorldToCameraPixels(float ySign) const {
    const float scale = PixelsPerUnit();
    const Affine2D toPixels{scale,
                            0.0f,
                            0.0f,
                            ySign * scale,
                            0.5f * static_cast<float>(Width()),
                            0.5f * static_cast<float>(Height())};
    return toPixels * CameraToWorld().Inverse();
}

Vector2 CameraView::WorldToScreen(Vector2 world) const {
    return WorldToCameraPixels(1.0f).Apply(world);
}

Vector2 CameraView::ScreenToWorld(Vector2 screen) const {
    return WorldToCameraPixels(1.0f).Inverse().Apply(screen);
}

Affine2D CameraView::WorldToTarget() const {
    return WorldToCameraPixels(-1.0f);
}

Bounds2D CameraView::WorldBounds() const {
    const float halfHeight = Size();
    const float halfWidth = halfHeight * Aspect();
    const Bounds2D local{{-halfWidth, -halfHeight}, {halfWidth, halfHeight}};
    return local.Transformed(CameraToWorld());
}

} // namespace engine
