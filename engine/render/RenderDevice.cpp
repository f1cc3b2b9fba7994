/*
 * Owns the SDL renderer a game draws through, with either a window or an in-memory surface behind
 * it. A frame runs from BeginFrame through Clear and Draw to EndFrame, which presents it; Draw
 * resolves each batch's texture in the texture cache and passes the batch to the batch drawer,
 * while both add to state that EndFrame tidies. Between draws, EditFrame hands the finished pixels
 * to a callback, either in place or through a copy that is drawn back. Screenshots and that copy
 * share one read-back routine.
 */
#include "engine/render/RenderDevice.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/BatchDrawer.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"

#include <SDL.h>

namespace engine {

namespace {

// SDL_GetError holds the latest failure, so build the message before any cleanup call that could
// replace it.
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// Falls back to software when no accelerated renderer can be made; the fallback ignores `vsync`.
// The result is null only if both attempts fail, and the caller then cleans up the window.
SDL_Renderer* CreateWindowRenderer(SDL_Window& window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(&window, -1, flags)) {
        return accelerated;
    }
    Log::Warning(SdlError("No accelerated renderer, drawing in software"));
    return SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

// Each failure undoes the steps before it in reverse order and returns null. On success the device
// takes over the window, the renderer and the video subsystem reference, which its destructor
// gives back.
std::unique_ptr<RenderDevice> RenderDevice::OpenWindow(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(SdlError("Cannot start the video subsystem"));
        return nullptr;
    }
    // Phones turn the game to either landscape side, never to portrait.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // With high-DPI allowed, the drawable area can hold more pixels than the requested width and
    // height, so sizes in pixels must come from width() and height().
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window == nullptr) {
        Log::Error(SdlError("Cannot open the window"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = CreateWindowRenderer(*window, settings.vsync);
    if (renderer == nullptr) {
        Log::Error(SdlError("Cannot create a renderer for the window"));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(window, nullptr, renderer));
}

// Needs neither a window nor the video subsystem: the software renderer draws into `surface`,
// which must therefore outlive it.
std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(SdlError("Cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                            " frame surface"));
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(SdlError("Cannot create the software renderer"));
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(nullptr, surface, renderer));
}

// Takes ownership of all three handles. `renderer` must not be null, as the texture cache is built
// from it at once; exactly one of `window` and `surface` is set by the factories.
RenderDevice::RenderDevice(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : m_window(window), m_surface(surface), m_renderer(renderer),
      m_textures(std::make_unique<TextureCache>(*renderer)) {
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_batches = std::make_unique<BatchDrawer>(*renderer, software);
}

// Textures belong to the renderer, so they go before it, and the renderer goes before the surface
// or window it draws to. The video subsystem is released only with a window, since headless
// devices never started it.
RenderDevice::~RenderDevice() {
    for (SDL_Texture* texture : m_writeBack) {
        SDL_DestroyTexture(texture);
    }
    m_batches.reset();
    m_textures.reset();
    SDL_DestroyRenderer(m_renderer);
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int RenderDevice::width() const {
    int width = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, nullptr);
    return width;
}

int RenderDevice::height() const {
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, nullptr, &height);
    return height;
}

// The desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers both
// fullscreen kinds.
bool RenderDevice::isFullscreen() const {
    return m_window != nullptr && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void RenderDevice::SetFullscreen(bool fullscreen) {
    if (m_window == nullptr) {
        return;
    }
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(SdlError("Cannot change the fullscreen mode"));
    }
}

void RenderDevice::BeginFrame() {
    m_stats = {};
}

void RenderDevice::Clear(Color color) {
    const Color32 clear = Color32::From(color);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
}

void RenderDevice::Draw(const DrawList& drawList, const Affine2D& toTarget) {
    drawList.ForEachBatch(toTarget, [this](const DrawBatch& batch) {
        SDL_Texture* texture = batch.texture != nullptr ? m_textures->Get(*batch.texture) : nullptr;
        // A batch whose texture cannot be had is skipped, not drawn as plain colour; a batch that
        // names no texture, such as a polyline, goes on with null.
        if (batch.texture != nullptr && texture == nullptr) {
            return;
        }
        // Only the first failure is logged, as a failing renderer would otherwise fill the log
        // with every batch of every frame.
        if (!m_batches->Draw(batch, texture, m_stats) && !m_drawErrorReported) {
            m_drawErrorReported = true;
            Log::Error(SdlError("Cannot draw triangles"));
        }
    });
}

void RenderDevice::EndFrame() {
    if (m_screenshotPath) {
        // Screenshots asked for into a new folder (a run's --screenshot-every) create it.
        std::error_code ignored;
        std::filesystem::create_directories(m_screenshotPath->parent_path(), ignored);
        // Read before presenting: SDL leaves the back buffer's contents undefined afterwards. The
        // path is then cleared, so one request makes one attempt.
        ReadFrame().SavePng(*m_screenshotPath);
        m_screenshotPath.reset();
    }
    SDL_RenderPresent(m_renderer);
    m_batches->EndFrame();
    m_textures->ReleaseDead();
}

SDL_Surface* RenderDevice::SoftwareTarget() const {
    if (!m_software) {
        return nullptr;
    }
    // A window drawn in software is drawn straight into the window's own surface.
    return m_window != nullptr ? SDL_GetWindowSurface(m_window) : m_surface;
}

// `edit` works directly on the target when it has four-byte pixels with green in bits 8 to 15 and
// red and blue in the low and third bytes, either way round. Red 0x00FF0000 with blue 0x000000FF
// passes; red 0xFF000000 takes the read-back path. There only the `changed` rectangles return to
// the frame, so `edit` must keep its writes inside them.
void RenderDevice::EditFrame(std::span<const PixelRect> changed,
                             const std::function<void(const FramePixels&)>& edit) {
    SDL_Surface* const target = SoftwareTarget();
    const SDL_PixelFormat* const format = target != nullptr ? target->format : nullptr;
    if (format == nullptr || format->BytesPerPixel != 4 || format->Gmask != 0x0000FF00u ||
        (format->Rmask | format->Bmask) != 0x00FF00FFu) {
        EditReadBack(changed, edit);
        return;
    }
    // Whatever SDL still holds back is drawn first.
    SDL_RenderFlush(m_renderer);
    // The pixel pointer of a surface that needs locking is valid only between lock and unlock, so
    // `edit` must not keep it.
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        Log::Error(SdlError("Cannot lock the frame for an image effect"));
        return;
    }
    edit({static_cast<std::uint8_t*>(target->pixels), target->pitch, target->w, target->h, format->Rmask,
          format->Bmask});
    if (SDL_MUSTLOCK(target)) {
        SDL_UnlockSurface(target);
    }
}

void RenderDevice::EditReadBack(std::span<const PixelRect> changed,
                                const std::function<void(const FramePixels&)>& edit) {
    if (!ReadFrameInto(m_readBack)) {
        return;
    }
    const FramePixels pixels = FramePixels::Of(m_readBack);
    edit(pixels);
    // Slot i serves rectangle i and the list never shrinks, so calls with the same sizes in the
    // same order reuse their textures.
    m_writeBack.resize(std::max(m_writeBack.size(), changed.size()), nullptr);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const PixelRect& area = changed[i];
        if (area.empty()) {
            continue;
        }
        SDL_Texture*& texture = m_writeBack[i];
        int width = 0;
        int height = 0;
        if (texture != nullptr && (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
                                   width != area.width || height != area.height)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (texture == nullptr) {
            texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                        area.width, area.height);
            if (texture == nullptr) {
                Log::Error(SdlError("Cannot make a texture to draw an image effect back"));
                return;
            }
            // The pixels already hold the finished result; blending would mix them with the old
            // frame a second time.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        }
        // Points at the area's top-left pixel, four bytes each: with a pitch of 5120, x 10 and y
        // 20 give 20 * 5120 + 10 * 4 = 102440. Passing the whole frame's pitch steps over the
        // pixels beside the area, which must lie within the frame.
        SDL_UpdateTexture(texture, nullptr, pixels.data + area.y * pixels.pitch + area.x * 4, pixels.pitch);
        const SDL_Rect where{area.x, area.y, area.width, area.height};
        SDL_RenderCopy(m_renderer, texture, nullptr, &where);
    }
}

Image RenderDevice::ReadFrame() const {
    Image frame;
    return ReadFrameInto(frame) ? frame : Image{};
}

// Reuses the image's storage while the output size is unchanged and replaces it after a resize. On
// false the contents must not be used.
bool RenderDevice::ReadFrameInto(Image& frame) const {
    if (frame.width() != width() || frame.height() != height()) {
        frame = Image(width(), height());
    }
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels().data(),
                             frame.width() * static_cast<int>(sizeof(Color32))) != 0) {
        Log::Error(SdlError("Cannot read the frame back"));
        return false;
    }
    return true;
}

} // namespace engine
