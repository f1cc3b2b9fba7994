#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/FramePixels.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PixelRect.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class BatchDrawer;
class DrawList;
class TextureCache;

struct WindowSettings {
    std::string title = "Zet";
    int width = 1280; // window size in screen coordinates; the reference resolution is 1280x720
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// What one frame cost the device: the number of draw calls and triangles it sent, and how many of the
// calls drew from a tinted copy of their texture.
struct FrameStats {
    int batches = 0;
    int triangles = 0;
    int tintedCopies = 0;
};

// The place frames are drawn: either a resizable landscape window with an accelerated SDL renderer
// (falling back to SDL's software renderer when there is none), or, headless, SDL's software renderer
// drawing into a surface in memory, which needs no display and no video subsystem. A frame is
// BeginFrame, any number of Clear and Draw calls (each a draw list seen through a transform into target
// pixels), then EndFrame (present in a window; headless the pixels simply stay until the next frame).
// Either kind can read its frame back and save it as a PNG screenshot.
class RenderDevice {
public:
    // None, with a logged error, when no window or renderer can be made.
    static std::unique_ptr<RenderDevice> OpenWindow(const WindowSettings& settings);
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool isHeadless() const { return m_window == nullptr; }
    // The render target's size in pixels, which follows the window when it is resized.
    int width() const;
    int height() const;

    bool isFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!isFullscreen()); }

    void BeginFrame();
    // Fills the whole target.
    void Clear(Color color);
    // Draws `drawList` with `toTarget` taking its positions to target pixels (origin top-left, y down).
    void Draw(const DrawList& drawList, const Affine2D& toTarget);
    void EndFrame();
    // Statistics of the frame begun last, counted up to now.
    const FrameStats& stats() const { return m_stats; }

    // Lets `edit` change the frame drawn so far in place, as CPU image effects do. On SDL's software
    // renderer `edit` works on the frame itself; elsewhere on a copy read back from it, whose `changed`
    // areas are then drawn back over the frame.
    void EditFrame(std::span<const PixelRect> changed, const std::function<void(const FramePixels&)>& edit);
    // The pixels drawn so far in this frame; headless also the finished frame after EndFrame.
    Image ReadFrame() const;
    // Saves the next frame as a PNG at the end of its drawing (just before it is presented).
    void RequestScreenshot(std::filesystem::path path) { m_screenshotPath = std::move(path); }
    bool isScreenshotRequested() const { return m_screenshotPath.has_value(); }

private:
    // A device with a window also holds a reference on SDL's video subsystem.
    RenderDevice(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    // The surface SDL's software renderer draws into; none for other renderers.
    SDL_Surface* SoftwareTarget() const;
    void EditReadBack(std::span<const PixelRect> changed,
                      const std::function<void(const FramePixels&)>& edit);
    // Reads the frame into `frame`, which is made the frame's size; false (logged) when SDL cannot.
    bool ReadFrameInto(Image& frame) const;

    SDL_Window* m_window;
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<BatchDrawer> m_batches;
    FrameStats m_stats;
    std::optional<std::filesystem::path> m_screenshotPath;
    bool m_software = false;
    // A frame read back for editing, and the textures that draw its edited areas back (one per area),
    // kept between frames.
    Image m_readBack;
    std::vector<SDL_Texture*> m_writeBack;
    bool m_drawErrorReported = false;
};

} // namespace engine
