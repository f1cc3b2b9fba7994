#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"

#include <array>
#include <string>

namespace engine {

// Where a region attachment sits in its bone's space: the centre of its rectangle, its turn in degrees,
// its scale, and the rectangle's size, all in skeleton units (world units at scale 1).
struct RegionPlacement {
    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale = Vector2::one();
    Vector2 size = Vector2::one();
};

// An image drawn on a slot: a rectangle of the skeleton's atlas placed in the slot's bone space. The
// image is baked art named by `imageName` ("player/head_kid"); the loader packs every image of a
// skeleton into one atlas texture and gives each attachment its rectangle there, so a whole character
// is drawn in one batch. An attachment whose image could not be loaded keeps no region and draws nothing.
class RegionAttachment {
public:
    RegionAttachment(std::string name, std::string imageName, RegionPlacement placement, Color color);

    const std::string& name() const { return m_name; }
    const std::string& imageName() const { return m_imageName; }
    const RegionPlacement& placement() const { return m_placement; }
    Color color() const { return m_color; }

    // The rectangle's corners in bone space: top-left, top-right, bottom-right, bottom-left.
    const std::array<Vector2, 4>& corners() const { return m_corners; }

    bool hasRegion() const { return m_hasRegion; }
    // Texture coordinates of the image in the atlas, v down the image: (u0, v0) top-left, (u1, v1)
    // bottom-right.
    float u0() const { return m_u0; }
    float v0() const { return m_v0; }
    float u1() const { return m_u1; }
    float v1() const { return m_v1; }
    void SetRegion(float u0, float v0, float u1, float v1);

private:
    std::string m_name;
    std::string m_imageName;
    RegionPlacement m_placement;
    Color m_color;
    std::array<Vector2, 4> m_corners;
    bool m_hasRegion = false;
    float m_u0 = 0.0f;
    float m_v0 = 0.0f;
    float m_u1 = 0.0f;
    float m_v1 = 0.0f;
};

} // namespace engine
