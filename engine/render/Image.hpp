#pragma once

#include "engine/render/Color32.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A CPU-side RGBA pixel buffer with row 0 at the top: what PNG files load into, what a frame is read
// back as for screenshots, and what textures and glyph atlases are made from.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {});

    // Reads a PNG (or any format SDL_image knows). A missing or broken file is a logged error.
    static std::optional<Image> Load(const std::filesystem::path& path);
    // Writes the image as PNG; returns false (and logs) when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }

    // Coordinates outside the image read as transparent black and ignore writes.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);
    // Copies `source` with its top-left corner at (x, y); the parts that fall outside are dropped.
    void Blit(const Image& source, int x, int y);

    std::span<const Color32> pixels() const { return m_pixels; }
    std::span<Color32> pixels() { return m_pixels; }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

} // namespace engine
