#pragma once
// Packs the images of a tile set into one texture, so every tile of a layer can go to the device in the
// same draw call. Each image's border pixels are repeated outwards around it, so a tile drawn scaled
// with linear filtering samples its own edge, never a neighbour or a transparent gap, and neighbouring
// tiles meet without seams.

#include "engine/render/Image.hpp"
#include "engine/render/PixelRect.hpp"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

class TileAtlas {
public:
    // Border pixels repeated on every side of each image.
    static constexpr int EXTRUDE = 2;
    static constexpr int MAX_SIZE = 4096;

    // None (with a logged error) when the images do not fit a MAX_SIZE square.
    static std::optional<TileAtlas> Pack(std::span<const Image> images);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // Where each image went, in the order given.
    const std::vector<PixelRect>& rects() const { return m_rects; }

private:
    std::shared_ptr<Texture> m_texture;
    std::vector<PixelRect> m_rects;
};

} // namespace engine
