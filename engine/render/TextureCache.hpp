#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The copies of textures that one SDL renderer holds: uploaded on first use and again when a texture's
// pixels change, freed once the texture itself is gone. The cache must be destroyed before its
// renderer, which frees every texture it made.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // None when the driver cannot hold the texture (logged once per version of the texture).
    SDL_Texture* Get(const Texture& texture);
    // Frees the copies of textures that have died.
    void ReleaseDead();

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* handle = nullptr;
        std::uint64_t version = 0;
    };

    void Upload(const Texture& texture, Entry& entry);

    SDL_Renderer& m_renderer;
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

} // namespace engine
