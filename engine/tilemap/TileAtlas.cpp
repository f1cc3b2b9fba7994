/*
 * Packs tile images into one square texture, doubling the side from 64 up to `MAX_SIZE` until all
 * of them fit. `Place` only works out positions, so pixels are copied once, for the size that
 * succeeds. Repeated edge pixels around each image keep linear filtering from blending in its
 * neighbours.
 */
#include "engine/tilemap/TileAtlas.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/AtlasPacker.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>

namespace engine {

namespace {

// Places every image on a sheet of `size` pixels square; empty when one does not fit.
std::vector<PixelRect> Place(std::span<const Image> images, int size) {
    AtlasPacker packer(size, size, 0);
    std::vector<PixelRect> rects;
    rects.reserve(images.size());
    for (const Image& image : images) {
        // Room is taken for the border on both sides, but the stored rect covers the image alone.
        // With an `EXTRUDE` of 1, a 16x16 image takes 18x18 and its rect starts one pixel in.
        const auto placed =
            packer.Place(image.width() + 2 * TileAtlas::EXTRUDE, image.height() + 2 * TileAtlas::EXTRUDE);
        if (!placed) {
            return {};
        }
        rects.push_back(
            {placed->x + TileAtlas::EXTRUDE, placed->y + TileAtlas::EXTRUDE, image.width(), image.height()});
    }
    return rects;
}

// Copies the image into the sheet at `rect` and repeats its outermost pixels EXTRUDE times outwards.
void Blit(Image& sheet, const Image& image, const PixelRect& rect) {
    for (int y = -TileAtlas::EXTRUDE; y < rect.height + TileAtlas::EXTRUDE; ++y) {
        for (int x = -TileAtlas::EXTRUDE; x < rect.width + TileAtlas::EXTRUDE; ++x) {
            // Clamping maps border positions to the nearest edge pixel: x = -1 reads column 0.
            const Color32 pixel =
                image.At(std::clamp(x, 0, rect.width - 1), std::clamp(y, 0, rect.height - 1));
            sheet.Set(rect.x + x, rect.y + y, pixel);
        }
    }
}

} // namespace

std::optional<TileAtlas> TileAtlas::Pack(std::span<const Image> images) {
    for (int size = 64; size <= MAX_SIZE; size *= 2) {
        std::vector<PixelRect> rects = Place(images, size);
        // A short list means that an image did not fit, so the next size is tried.
        if (rects.size() != images.size()) {
            continue;
        }
        Image sheet(size, size);
        for (std::size_t i = 0; i < images.size(); ++i) {
            // An empty image has no edge pixel to repeat. Its rect is kept, so rects and images
            // share their indices.
            if (!images[i].empty()) {
                Blit(sheet, images[i], rects[i]);
            }
        }
        TileAtlas atlas;
        atlas.m_texture = Texture::Create(std::move(sheet), TextureFilter::Linear);
        atlas.m_rects = std::move(rects);
        return atlas;
    }
    Log::Error("The " + std::to_string(images.size()) + " tile images do not fit one " +
               std::to_string(MAX_SIZE) + "x" + std::to_string(MAX_SIZE) + " atlas");
    return std::nullopt;
}

} // namespace engine
