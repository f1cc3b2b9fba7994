/*
 * Cuts rectangles out of textures and converts their pixel sizes to world units. Load finds the
 * baked file, takes its texture from a cache of weak references and hands it to Create, which
 * covers the whole image; the constructor then puts the rectangle and scale into a usable range,
 * which size and localBounds depend on.
 */
#include "engine/render/Sprite.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// Clamps the edges rather than the size: x -10 with width 30 becomes x 0 with width 20. A negative
// size counts as zero, and a rectangle wholly outside comes out empty.
PixelRect ClampToTexture(PixelRect rect, const Texture* texture) {
    if (texture == nullptr) {
        return {};
    }
    const int left = std::clamp(rect.x, 0, texture->width());
    const int top = std::clamp(rect.y, 0, texture->height());
    const int right = std::clamp(rect.x + std::max(rect.width, 0), left, texture->width());
    const int bottom = std::clamp(rect.y + std::max(rect.height, 0), top, texture->height());
    return {left, top, right - left, bottom - top};
}

// Baked images by file, shared while any sprite still uses them.
std::shared_ptr<Texture> LoadBakedTexture(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::weak_ptr<Texture>> loaded;
    // A new file gets an empty entry and an unused texture's entry has expired; both lock to null
    // and lead to a load. A failed load stores null too, so the next request tries again.
    if (auto texture = loaded[file].lock()) {
        return texture;
    }
    auto texture = Texture::Load(file);
    loaded[file] = texture;
    return texture;
}

} // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot,
               float pixelsPerUnit)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(ClampToTexture(rect, m_texture.get())),
      m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit) {
    // Written as a negation so that NaN is caught as well as zero and negative values.
    if (!(m_pixelsPerUnit > 0.0f)) {
        Log::Error("Sprite '" + m_name + "' needs a positive pixels per unit; using 100");
        m_pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    }
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture,
                                             Vector2 pivot, float pixelsPerUnit) {
    // The size is read before the texture pointer is moved away in the next statement.
    const PixelRect whole{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return std::make_shared<const Sprite>(std::move(name), std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view name, Vector2 pivot, float pixelsPerUnit) {
    const auto file = Resources::BakedPath(std::string(name) + ".png");
    if (!file) {
        Log::Error("Sprite name '" + std::string(name) + "' must be a path inside the baked art folder");
        return nullptr;
    }
    auto texture = LoadBakedTexture(*file);
    if (!texture) {
        return nullptr;
    }
    return Create(std::string(name), std::move(texture), pivot, pixelsPerUnit);
}

Vector2 Sprite::size() const {
    return {static_cast<float>(m_rect.width) / m_pixelsPerUnit,
            static_cast<float>(m_rect.height) / m_pixelsPerUnit};
}

Bounds2D Sprite::localBounds() const {
    const Vector2 extent = size();
    // With the pivot at 0.5, 0.5, a 200x100 pixel sprite at 100 pixels per unit spans -1, -0.5 to
    // 1, 0.5.
    const Vector2 min{-m_pivot.x * extent.x, -m_pivot.y * extent.y};
    return {min, min + extent};
}

} // namespace engine
