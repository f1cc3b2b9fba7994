#pragma once

#include "engine/render/Bounds2D.hpp"

namespace engine {

// What an orthographic camera sees: a rectangle of the world centred on the camera's position and
// turned by its rotation, `orthographicSize` world units from the centre to the top edge and as wide as
// the render target's aspect ratio asks. Converts between world units and pixels of the target.
//
// Two pixel spaces exist: screen coordinates have their origin at the bottom-left corner with y up
// (what input positions and game code use); target coordinates have it at the top-left with y down
// (what the render device draws in).
struct CameraView {
    Vector2 position;
    float rotation = 0.0f; // degrees, counter-clockwise
    float orthographicSize = 5.0f;
    int pixelWidth = 1280;
    int pixelHeight = 720;

    // A view with no size or no pixels still converts (it behaves as the smallest valid one).
    float aspect() const;
    float pixelsPerUnit() const;

    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    Affine2D worldToTarget() const;
    // The smallest axis-aligned box around the visible part of the world.
    Bounds2D worldBounds() const;

private:
    Affine2D cameraToWorld() const;
    // World units to pixels with the origin at the bottom-left (ySign 1) or top-left (ySign -1).
    Affine2D WorldToCameraPixels(float ySign) const;
    float size() const;
    int width() const;
    int height() const;
};

} // namespace engine
