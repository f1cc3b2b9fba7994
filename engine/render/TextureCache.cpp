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
    auto [position, inserted] = m_entries.try_emplace(texture.Id());
    Entry& entry = position->second;
    if (inserted) {
        entry.owner = texture.weak_from_this();
        Upload(texture, entry);
    } else if (entry.version != texture.Version()) {
        Upload(texture, entry);
    }
    return entry.handle;
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
    entry.version = texture.Version();
    int width = 0;
    int height = 0;
    if (entry.handle != nullptr) {
        SDL_QueryTexture(entry.handle, nullptr, nullptr, &width, &height);
    }
    if (entry.handle != nullptr && (width != texture.Width() || height != texture.Height())) {
        SDL_DestroyTexture(entry.handle);
        entry.handle = nullptr;
    }
    if (entry.handle == nullptr) {
        entry.handle = SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.Width(), texture.Height());
        if (entry.handle == nullptr) {
            Log::Error("Cannot create a " + std::to_string(texture.Width()) + "x" +
                       std::to_string(texture.Height()) + " texture: " + SDL_GetError());
            return;
        }
        SDL_SetTextureScaleMode(entry.handle, texture.Filter() == TextureFilter::Linear
                                                  ? SDL_ScaleModeLinear
                                                  : SDL_ScaleModeNearest);
    }
    const int pitch = texture.Width() * static_cast<int>(sizeof(Color32));
    if (SDL_UpdateTexture(entry.handle, nullptr, texture.Pixels().Pixels().data(), pitch) != 0) {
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
