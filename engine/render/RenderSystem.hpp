#pragma once

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Event.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderDevice.hpp"

#include <filesystem>
#include <memory>

namespace engine {

class Camera;

// Draws the world in the frame loop's Render phase. For every active camera, lowest depth first, it
// clears (if the camera asks), collects every active renderer whose world box touches the camera's
// view into one draw list, draws it sorted and batched through the camera, and runs the image effects
// on the camera's object over the result; then it presents.
// Headless nobody looks at the frames, so only those with a screenshot request are drawn, unless told
// to draw every frame. Keeps `Screen` at the device's size.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);

    void Render() override;

    RenderDevice& device() { return *m_device; }
    // Saves the next frame that is drawn as a PNG; headless, the next frame is drawn for it.
    void RequestScreenshot(std::filesystem::path path) { m_device->RequestScreenshot(std::move(path)); }
    bool drawEveryFrame() const { return m_drawEveryFrame; }
    void setDrawEveryFrame(bool drawEveryFrame) { m_drawEveryFrame = drawEveryFrame; }
    // Raised after every camera has drawn, before the frame is presented: screen-space passes
    // (the UI's canvases) draw over the world here.
    Event<RenderDevice&>& screenPass() { return m_screenPass; }

private:
    void DrawCamera(const Camera& camera);

    std::unique_ptr<RenderDevice> m_device;
    DrawList m_drawList;
    Event<RenderDevice&> m_screenPass;
    bool m_drawEveryFrame = false;
};

} // namespace engine
