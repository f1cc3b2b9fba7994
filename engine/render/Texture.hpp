#pragma once

#include "engine/render/Image.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

enum class TextureFilter : std::uint8_t { Point, Linear };

// An image that can be drawn. The pixels stay on the CPU side and every render device uploads them on
// first use (and again after a change), so a texture can be made before any device exists, shared by
// several, and outlive them. Textures are always owned through shared_ptr: devices track them by weak
// reference and free their copy once the texture is gone.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Token {};

public:
    static std::shared_ptr<Texture> Create(Image pixels, TextureFilter filter = TextureFilter::Linear);
    // A missing or broken file is a logged error and gives none.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path,
                                         TextureFilter filter = TextureFilter::Linear);

    Texture(Token, Image pixels, TextureFilter filter);

    int width() const { return m_pixels.width(); }
    int height() const { return m_pixels.height(); }
    const Image& pixels() const { return m_pixels; }
    TextureFilter filter() const { return m_filter; }

    // Unique for the run and never reused, unlike the address of a texture that has died.
    std::uint64_t id() const { return m_id; }
    // Counts changes to the pixels; devices re-upload when it moves on.
    std::uint64_t version() const { return m_version; }

    // Copies `source` into the pixels with its top-left corner at (x, y).
    void Write(const Image& source, int x, int y);
    // Makes the texture `width` x `height` (no smaller than it is), its pixels kept at the top-left and
    // the new ones `fill`.
    void Grow(int width, int height, Color32 fill);

private:
    Image m_pixels;
    TextureFilter m_filter;
    std::uint64_t m_id;
    std::uint64_t m_version = 0;
};

} // namespace engine
