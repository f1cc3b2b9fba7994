#pragma once

#include "engine/render/Color32.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// SDL's software renderer copies a picture quickly only when it is drawn as it is: a tint or a
// translucency given as vertex colour sends every pixel through its general blitter, about four times
// slower. A tile layer drawn in one colour (far hills seen through the sky, a drop shadow, tinted bricks)
// asks for the same texture in the same colour frame after frame, so this keeps a copy of the texture
// with that colour already applied, to be drawn with white vertices: the same picture up to rounding.
// A copy is made on the second frame in a row that asks for it, so a colour that changes every frame (a
// fading puff) never pays for one, and it is freed after a frame without it or when the texture dies.
// Copies hold at most MAX_PIXELS between them; colours beyond that are drawn tinted by SDL.
class TintedCopies {
public:
    static constexpr std::size_t MAX_PIXELS = 8u << 20; // 32 MiB of RGBA

    explicit TintedCopies(SDL_Renderer& renderer);
    ~TintedCopies();
    TintedCopies(const TintedCopies&) = delete;
    TintedCopies& operator=(const TintedCopies&) = delete;

    // The copy of `texture` in `color`; none on the first frame that asks for it, or when the renderer
    // cannot hold it.
    SDL_Texture* Find(const Texture& texture, Color32 color);
    // Ends the frame: frees the copies it did not ask for.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        SDL_Texture* handle = nullptr;
        std::size_t pixels = 0;
        std::uint64_t lastFrame = 0;
    };
    using Key = std::pair<std::uint64_t, std::uint32_t>;

    SDL_Texture* Make(const Texture& texture, Color32 color) const;
    void Free(Entry& entry);

    SDL_Renderer& m_renderer;
    std::map<Key, Entry> m_entries;
    std::uint64_t m_frame = 1;
    std::size_t m_heldPixels = 0;
};

} // namespace engine
