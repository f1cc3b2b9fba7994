/*
 * Turns the living cameras and renderers into one device frame. Render picks and orders the
 * cameras, then brackets all drawing between BeginFrame and EndFrame, and DrawCamera does one
 * camera's share of it. The cameras share the target, so later ones paint over earlier ones, and
 * an image effect works on what its own and earlier cameras drew, never on later ones.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/core/Assert.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageEffect.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : m_device(std::move(device)) {
    ZET_ASSERT(m_device,
               "RenderSystem needs a device: check RenderDevice::OpenWindow / CreateHeadless succeeded");
    Screen::SetSize(m_device->width(), m_device->height());
}

void RenderSystem::Render() {
    Screen::SetSize(m_device->width(), m_device->height());
    // The size is passed on before this return, so Screen stays current even when a headless frame
    // is skipped.
    if (m_device->isHeadless() && !m_drawEveryFrame && !m_device->isScreenshotRequested()) {
        return;
    }
    std::vector<Camera*> cameras;
    std::ranges::copy_if(Camera::all(), std::back_inserter(cameras),
                         [](const Camera* camera) { return camera->isActiveAndEnabled(); });
    // A stable sort keeps cameras of equal depth in the order Camera::all() lists them.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    m_device->BeginFrame();
    if (cameras.empty()) {
        m_device->Clear(Color::black());
    }
    for (const Camera* camera : cameras) {
        DrawCamera(*camera);
    }
    m_screenPass.Invoke(*m_device);
    m_device->EndFrame();
}

void RenderSystem::DrawCamera(const Camera& camera) {
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        m_device->Clear(camera.backgroundColor());
    }
    const CameraView view = camera.view();
    const Bounds2D visible = view.worldBounds();
    // The list is reused between cameras, so without this the previous camera's triangles would be
    // drawn again.
    m_drawList.Clear();
    for (const Renderer* renderer : Renderer::all()) {
        if (renderer->isActiveAndEnabled() && renderer->worldBounds().Overlaps(visible)) {
            renderer->Draw(m_drawList, visible);
        }
    }
    m_device->Draw(m_drawList, view.worldToTarget());
    for (ImageEffect* effect : camera.gameObject().GetComponents<ImageEffect>()) {
        if (effect->isActiveAndEnabled()) {
            effect->RenderImage(*m_device);
        }
    }
}

} // namespace engine
