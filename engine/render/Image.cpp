/*
 * Keeps pixels in one row-major vector, with (x, y) at index y * width + x, and moves them between
 * files and memory. SDL_image decodes into a temporary surface that ImageFromSurface converts,
 * while stb_image_write encodes straight from the vector. At and Set check bounds for each pixel;
 * Blit clips once and then copies spans of rows.
 */
#include "engine/render/Image.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/SurfaceImage.hpp"

#include <SDL_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <string>

namespace engine {

// Negative sizes become 0, which gives an empty image. The pixel count reads the clamped members,
// so they must stay declared before m_pixels.
Image::Image(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

std::optional<Image> Image::Load(const std::filesystem::path& path) {
    // The guard frees the surface on each way out, once its pixels have been converted.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.c_str()),
                                                                           &SDL_FreeSurface);
    if (!surface) {
        Log::Error("Cannot load image '" + path.string() + "': " + IMG_GetError());
        return std::nullopt;
    }
    Image image = ImageFromSurface(*surface);
    if (image.empty()) {
        return std::nullopt;
    }
    return image;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    if (empty()) {
        Log::Error("Cannot write '" + path.string() + "': the image is empty");
        return false;
    }
    const int stride = m_width * static_cast<int>(sizeof(Color32));
    if (stbi_write_png(path.c_str(), m_width, m_height, 4, m_pixels.data(), stride) == 0) {
        Log::Error("Cannot write PNG '" + path.string() + "'");
        return false;
    }
    return true;
}

Color32 Image::At(int x, int y) const {
    return Contains(x, y) ? m_pixels[static_cast<std::size_t>(y * m_width + x)] : Color32{};
}

void Image::Set(int x, int y, Color32 color) {
    if (Contains(x, y)) {
        m_pixels[static_cast<std::size_t>(y * m_width + x)] = color;
    }
}

void Image::Blit(const Image& source, int x, int y) {
    // The part of the source that lands inside this image, copied row by row.
    const int left = std::max(0, -x);
    // A source 10 wide at x = -3 in an image 8 wide gives left = 3 and right = min(10, 11) = 10,
    // so source columns 3 to 9 land in columns 0 to 6.
    const int right = std::min(source.width(), m_width - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(source.height(), m_height - y);
    for (int row = top; row < bottom; ++row) {
        const auto from = source.m_pixels.begin() + static_cast<std::ptrdiff_t>(row) * source.width();
        const auto to = m_pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * m_width + x + left;
        std::copy(from + left, from + right, to);
    }
}

} // namespace engine
