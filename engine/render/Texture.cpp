/*
 * Holds pixels in CPU memory under a fixed id and a version that moves with each edit. Write() and
 * Grow() change the pixels and raise the version but keep the id, so a device's copy stays filed
 * under the same key and is only refreshed.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

std::shared_ptr<Texture> Texture::Create(Image pixels, TextureFilter filter) {
    return std::make_shared<Texture>(Token{}, std::move(pixels), filter);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, TextureFilter filter) {
    auto pixels = Image::Load(path);
    return pixels ? Create(std::move(*pixels), filter) : nullptr;
}

Texture::Texture(Token, Image pixels, TextureFilter filter)
    : m_pixels(std::move(pixels)), m_filter(filter), m_id(NextTextureId()) {}

void Texture::Write(const Image& source, int x, int y) {
    m_pixels.Blit(source, x, y);
    ++m_version;
}

void Texture::Grow(int width, int height, Color32 fill) {
    // Each side is raised separately and cannot shrink: growing 256x256 to 512x128 gives 512x256.
    Image grown(std::max(width, m_pixels.width()), std::max(height, m_pixels.height()), fill);
    grown.Blit(m_pixels, 0, 0);
    m_pixels = std::move(grown);
    ++m_version;
}

} // namespace engine
