#include "engine/render/ImageEffect.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Texture.hpp"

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
    return found != std::end(SHADERS) ? &*found : nullptr;
}

std::optional<LensEffect::Settings> LensSettingsOf(const Material& material) {
    const ShaderProperties* shader = FindShader(material.shaderName());
    if (shader == nullptr) {
        return std::nullopt;
    }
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
    m_material = std::move(material);
}

void ImageEffect::RenderImage(RenderDevice& device) {
    OnRenderImage();
    if (!m_material) {
        return;
    }
    const std::optional<LensEffect::Settings> settings = LensSettingsOf(*m_material);
    if (!settings) {
        return;
    }
    const int width = device.width();
    const int height = device.height();
    const PixelRect middle = LensEffect::UntouchedArea(*settings, width, height);
    if (middle == PixelRect{0, 0, width, height}) {
        return;
    }
    const Image frame = device.ReadFrame();
    if (frame.empty()) {
        return;
    }
    // Full-width strips above and below the middle, then its two sides.
    const int middleBottom = middle.y + middle.height;
    m_strips[0].area = {0, 0, width, middle.y};
    m_strips[1].area = {0, middleBottom, width, height - middleBottom};
    m_strips[2].area = {0, middle.y, middle.x, middle.height};
    m_strips[3].area = {middle.x + middle.width, middle.y, width - middle.x - middle.width, middle.height};
    m_drawList.Clear();
    for (Strip& strip : m_strips) {
        DrawStrip(strip, *settings, frame);
    }
    device.Draw(m_drawList, Affine2D{});
}

void ImageEffect::DrawStrip(Strip& strip, const LensEffect::Settings& settings, const Image& frame) {
    const PixelRect& area = strip.area;
    if (area.empty()) {
        return;
    }
    if (strip.pixels.width() != area.width || strip.pixels.height() != area.height) {
        strip.pixels = Image(area.width, area.height);
        strip.texture = Texture::Create(strip.pixels, TextureFilter::Point);
    }
    m_lens.Apply(settings, frame, area, strip.pixels);
    strip.texture->Write(strip.pixels, 0, 0);
    const auto left = static_cast<float>(area.x);
    const auto top = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto bottom = static_cast<float>(area.y + area.height);
    const Color32 white{255, 255, 255, 255};
    m_drawList.AppendQuad({}, strip.texture.get(), BlendMode::Alpha,
                          {Vertex{left, top, white, 0.0f, 0.0f}, Vertex{right, top, white, 1.0f, 0.0f},
                           Vertex{right, bottom, white, 1.0f, 1.0f},
                           Vertex{left, bottom, white, 0.0f, 1.0f}});
}

} // namespace engine
