#pragma once

#include "engine/core/Vector2.hpp"
#include "engine/render/Bounds2D.hpp"
#include "engine/render/PixelRect.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

// A rectangle of a texture drawn as a quad. Its size in world units is the rectangle's size in pixels
// divided by `pixelsPerUnit`; the pivot, a fraction of the rectangle measured from its bottom-left corner,
// is the point that sits on the object's position (and that flips and rotations turn about). Sprites are
// shared read-only through shared_ptr and keep their texture alive.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // A rectangle reaching outside the texture is cut to it; a pixels-per-unit that is not positive is
    // reported and replaced by the default.
    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // The whole texture.
    static std::shared_ptr<const Sprite> Create(std::string name, std::shared_ptr<Texture> texture,
                                                Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // Art baked at build time, by its path under the baked art folder without ".png" ("debug/white_square");
    // sprites of the same image share one texture. A missing file or a name that leaves the folder is a
    // logged error and gives none.
    static std::shared_ptr<const Sprite> Load(std::string_view name, Vector2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    const std::string& name() const { return m_name; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    const PixelRect& rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // World units.
    Vector2 size() const;
    // The quad around the pivot, in the object's local space.
    Bounds2D localBounds() const;

private:
    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    PixelRect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
};

} // namespace engine
