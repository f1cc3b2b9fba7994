#include "engine/render/Image.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/SurfaceImage.hpp"

#include <SDL_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <memory>
#include <string>

namespace engine {

Image::Image(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

std::optional<Image> Image::Load(const std::filesystem::path& path) {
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
    for (int row = 0; row < source.height(); ++row) {
        for (int column = 0; column < source.width(); ++column) {
            Set(x + column, y + row, source.At(column, row));
        }
    }
}

} // namespace engine
