/*
 * Keeps copies of textures with a colour multiplied in, one entry for each pair of texture id and
 * colour. Find() records each request and decides whether a copy is due, Make() builds it, and
 * EndFrame() drops what the frame did not use and advances the frame counter. EndFrame() must
 * therefore run once per frame, after the last Find(). When Find() returns null the caller has to
 * draw the texture tinted itself.
 */
#include "engine/render/TintedCopies.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <bit>
#include <string>

namespace engine {

namespace {

// What SDL's colour modulation does to one channel.
std::uint8_t Modulated(std::uint8_t channel, std::uint8_t by) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 200 by
    // 128 gives 25600 / 255 = 100. A factor of 255 leaves the channel as it is.
    return static_cast<std::uint8_t>(channel * by / 255);
}

} // namespace

TintedCopies::TintedCopies(SDL_Renderer& renderer) : m_renderer(renderer) {}

TintedCopies::~TintedCopies() {
    for (auto& [key, entry] : m_entries) {
        if (entry.handle != nullptr) {
            SDL_DestroyTexture(entry.handle);
        }
    }
}

SDL_Texture* TintedCopies::Find(const Texture& texture, Color32 color) {
    const auto [position, inserted] =
        m_entries.try_emplace({texture.id(), std::bit_cast<std::uint32_t>(color)});
    Entry& entry = position->second;
    // An entry last asked for in frame 4 passes in frame 5, since 4 + 1 >= 5. This has to be read
    // before lastFrame is overwritten.
    const bool askedLastFrame = !inserted && entry.lastFrame + 1 >= m_frame;
    entry.lastFrame = m_frame;
    if (inserted) {
        entry.owner = texture.weak_from_this();
        entry.version = texture.version();
        return nullptr;
    }
    if (entry.version != texture.version()) {
        // The pixels changed: the colour is asked for afresh.
        Free(entry);
        entry.version = texture.version();
        return nullptr;
    }
    const auto pixels =
        static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
    // The budget counts pixels, not copies: MAX_PIXELS is 8,388,608, room for two copies of
    // 2048x2048. A colour refused here is considered again on later calls, once other copies have
    // been freed.
    if (entry.handle == nullptr && askedLastFrame && m_heldPixels + pixels <= MAX_PIXELS) {
        entry.handle = Make(texture, color);
        // A failed copy counts as 0 pixels, so Free() later subtracts exactly what was added.
        entry.pixels = entry.handle != nullptr ? pixels : 0;
        m_heldPixels += entry.pixels;
    }
    return entry.handle;
}

SDL_Texture* TintedCopies::Make(const Texture& texture, Color32 color) const {
    // Streaming access is what allows SDL_LockTexture to hand out the pixels for writing.
    SDL_Texture* copy = SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          texture.width(), texture.height());
    void* pixels = nullptr;
    int pitch = 0;
    if (copy == nullptr || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
        Log::Warning(std::string("Cannot make a tinted copy of a texture, drawing it tinted: ") +
                     SDL_GetError());
        if (copy != nullptr) {
            SDL_DestroyTexture(copy);
        }
        return nullptr;
    }
    const Image& source = texture.pixels();
    for (int y = 0; y < source.height(); ++y) {
        const Color32* from = source.pixels().data() + static_cast<std::ptrdiff_t>(y) * source.width();
        // SDL chooses the pitch of the locked memory, which may exceed the row's width, so rows
        // are stepped in bytes.
        auto* to = reinterpret_cast<Color32*>(static_cast<std::uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < source.width(); ++x) {
            to[x] = {Modulated(from[x].r, color.r), Modulated(from[x].g, color.g),
                     Modulated(from[x].b, color.b), Modulated(from[x].a, color.a)};
        }
    }
    SDL_UnlockTexture(copy);
    SDL_SetTextureScaleMode(copy, texture.filter() == TextureFilter::Linear ? SDL_ScaleModeLinear
                                                                            : SDL_ScaleModeNearest);
    return copy;
}

void TintedCopies::Free(Entry& entry) {
    if (entry.handle != nullptr) {
        SDL_DestroyTexture(entry.handle);
        entry.handle = nullptr;
    }
    // Also correct for an entry without a copy, whose pixel count is 0. The entry itself stays in
    // the map.
    m_heldPixels -= entry.pixels;
    entry.pixels = 0;
}

void TintedCopies::EndFrame() {
    for (auto position = m_entries.begin(); position != m_entries.end();) {
        Entry& entry = position->second;
        if (entry.lastFrame == m_frame && !entry.owner.expired()) {
            ++position;
            continue;
        }
        Free(entry);
        // erase() returns the next position; the old iterator is no longer valid.
        position = m_entries.erase(position);
    }
    ++m_frame;
}

} // namespace engine
