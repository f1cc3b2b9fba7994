#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/LensEffect.hpp"
#include "engine/render/Material.hpp"

#include <memory>
#include <string_view>

namespace engine {

class RenderDevice;

// A full-screen image effect on a camera's object: right after that camera has drawn, the render
// system hands the frame to the effect, which copies it back through its material (cameras drawn
// later, such as an interface camera, are left alone). Without a material the frame stays as drawn.
//
// The shader a material names and the float properties each one reads:
//   "Distortion"          "_AberrationIntensity", "_VignetteIntensity", "_VignetteSmoothness" (0.5)
//   "ChromaticAberration" "_Amount"
//   "Vignette"            "_Intensity", "_Smoothness" (0.5)
// with the meanings and units of LensEffect::Settings (aberration in pixels of a 720-line frame,
// intensities and smoothness from 0 to 1); unset properties read 0 or the default shown.
//
// SDL's renderer has no shaders, so every shader runs on the CPU on every device, over the border
// around the middle that the effect leaves alone: in place in the frame on the software renderer, and
// elsewhere on a read-back copy whose border is drawn back (see `RenderDevice::EditFrame`).
//
// A subclass that tunes its material every frame overrides OnRenderImage.
class ImageEffect : public Component {
public:
    static constexpr const char* DISTORTION_SHADER = "Distortion";
    static constexpr const char* CHROMATIC_ABERRATION_SHADER = "ChromaticAberration";
    static constexpr const char* VIGNETTE_SHADER = "Vignette";

    // Whether frames are drawn that image effects can change: true whenever the running engine has a
    // render system, which every device it can open supports.
    static bool imageEffectsSupported();
    static bool isShaderSupported(std::string_view shaderName);

    const std::shared_ptr<Material>& material() const { return m_material; }
    // A material whose shader does not exist is kept, reported, and draws nothing.
    void setMaterial(std::shared_ptr<Material> material);

    // Runs the effect over the frame drawn so far on `device`; the render system calls it after the
    // camera on this object has drawn.
    void RenderImage(RenderDevice& device);

protected:
    // Called on every frame the effect runs, before the material is read.
    virtual void OnRenderImage() {}

private:
    std::shared_ptr<Material> m_material;
    LensEffect m_lens;
};

} // namespace engine
