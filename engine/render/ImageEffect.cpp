/*
 * Translates a material's shader name and float properties into LensEffect settings and applies
 * them to the frame. RenderImage drives each pass: the subclass hook runs, the settings are read
 * anew, the border they would change is worked out, and only then is the device asked for those
 * pixels. The SHADERS table decides which shader names are accepted and which properties they
 * read.
 */
#include "engine/render/ImageEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace engine {

namespace {

// Which material property feeds each lens setting, for one shader; empty for settings it never sets.
struct ShaderProperties {
    std::string_view shader;
    std::string_view aberration;
    std::string_view vignetteIntensity;
    std::string_view vignetteSmoothness;
};

constexpr ShaderProperties SHADERS[] = {
    {ImageEffect::DISTORTION_SHADER, "_AberrationIntensity", "_VignetteIntensity", "_VignetteSmoothness"},
    {ImageEffect::CHROMATIC_ABERRATION_SHADER, "_Amount", "", ""},
    {ImageEffect::VIGNETTE_SHADER, "", "_Intensity", "_Smoothness"},
};

const ShaderProperties* FindShader(std::string_view name) {
    const auto found = std::ranges::find(SHADERS, name, &ShaderProperties::shader);
    // Points into the constant table, so the result stays valid for the whole run.
    return found != std::end(SHADERS) ? &*found : nullptr;
}

std::optional<LensEffect::Settings> LensSettingsOf(const Material& material) {
    const ShaderProperties* shader = FindShader(material.shaderName());
    if (shader == nullptr) {
        return std::nullopt;
    }
    // An empty property name takes the LensEffect default without asking the material:
    // ChromaticAberration reads only _Amount, so its vignette intensity stays 0 and nothing
    // darkens.
    const auto read = [&material](std::string_view property, float fallback) {
        return property.empty() ? fallback : material.GetFloat(property, fallback);
    };
    const LensEffect::Settings defaults;
    return LensEffect::Settings{read(shader->aberration, defaults.aberration),
                                read(shader->vignetteIntensity, defaults.vignetteIntensity),
                                read(shader->vignetteSmoothness, defaults.vignetteSmoothness)};
}

} // namespace

bool ImageEffect::imageEffectsSupported() {
    // Exists() comes first so that Get() is reached only when there is an engine.
    return Engine::Exists() && Engine::Get().GetSystem<RenderSystem>() != nullptr;
}

bool ImageEffect::isShaderSupported(std::string_view shaderName) {
    return FindShader(shaderName) != nullptr;
}

void ImageEffect::setMaterial(std::shared_ptr<Material> material) {
    if (material && !isShaderSupported(material->shaderName())) {
        Log::Error("The image effect shader '" + material->shaderName() +
                       "' does not exist (use Distortion, ChromaticAberration or Vignette); the frame is "
                       "drawn unchanged",
                   *this);
    }
    // Stored even after the error; LensSettingsOf then yields nothing and RenderImage returns
    // early.
    m_material = std::move(material);
}

void ImageEffect::RenderImage(RenderDevice& device) {
    // Runs before the null check, so a subclass can set or replace the material here and have it
    // used in this same frame.
    OnRenderImage();
    if (!m_material) {
        return;
    }
    const std::optional<LensEffect::Settings> settings = LensSettingsOf(*m_material);
    if (!settings) {
        return;
    }
    const std::array<PixelRect, 4> border =
        LensEffect::ChangedAreas(*settings, device.width(), device.height());
    // With aberration and vignette intensity both 0 the untouched area is the whole frame, so all
    // four strips are empty and EditFrame, with its possible read-back, is skipped.
    if (std::ranges::all_of(border, &PixelRect::empty)) {
        return;
    }
    // m_lens persists between frames, so its tables are rebuilt only when the settings or the
    // frame size change.
    device.EditFrame(border, [this, &settings](const FramePixels& frame) { m_lens.Apply(*settings, frame); });
}

} // namespace engine
