/*
 * Maps engine textures to SDL textures for one renderer, keyed by texture id. Get() uploads on
 * first sight or when the version differs, and otherwise returns the stored handle. Entries hold
 * only weak references, so the cache does not keep a texture alive; ReleaseDead() has to be called
 * to give back the copies of those that died.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <string>

namespace engine {

TextureCache::TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : m_entries) {
        if (entry.handle != nullptr) {
            SDL_DestroyTexture(entry.handle);
        }
    }
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
    auto [position, inserted] = m_entries.try_emplace(texture.id());
    Entry& entry = position->second;
    // A new entry and a new texture both have version 0, so comparing versions alone would miss
    // the first upload.
    if (inserted) {
        entry.owner = texture.weak_from_this();
        Upload(texture, entry);
    } else if (entry.version != texture.version()) {
        Upload(texture, entry);
    }
    return entry.handle;
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
    // Recorded before anything can fail, so a failed upload is not tried and logged again on every
    // Get() of the same version.
    entry.version = texture.version();
    int width = 0;
    int height = 0;
    if (entry.handle != nullptr) {
        SDL_QueryTexture(entry.handle, nullptr, nullptr, &width, &height);
    }
    // An SDL texture cannot be resized, so a texture that has grown gets a new handle. Handles
    // returned earlier by Get() are then invalid.
    if (entry.handle != nullptr && (width != texture.width() || height != texture.height())) {
        SDL_DestroyTexture(entry.handle);
        entry.handle = nullptr;
    }
    if (entry.handle == nullptr) {
        entry.handle = SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.width(), texture.height());
        if (entry.handle == nullptr) {
            Log::Error("Cannot create a " + std::to_string(texture.width()) + "x" +
                       std::to_string(texture.height()) + " texture: " + SDL_GetError());
            return;
        }
        // Needed only on creation, because a texture's filter does not change after construction.
        SDL_SetTextureScaleMode(entry.handle, texture.filter() == TextureFilter::Linear
                                                  ? SDL_ScaleModeLinear
                                                  : SDL_ScaleModeNearest);
    }
    // Bytes per row of the source, whose rows are packed without padding: 64 pixels of 4 bytes
    // make 256.
    const int pitch = texture.width() * static_cast<int>(sizeof(Color32));
    if (SDL_UpdateTexture(entry.handle, nullptr, texture.pixels().pixels().data(), pitch) != 0) {
        Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
    }
}

void TextureCache::ReleaseDead() {
    std::erase_if(m_entries, [](const auto& item) {
        const Entry& entry = item.second;
        if (!entry.owner.expired()) {
            return false;
        }
        if (entry.handle != nullptr) {
            SDL_DestroyTexture(entry.handle);
        }
        return true;
    });
}

} // namespace engine
