#pragma once
// The play camera's lens: chromatic aberration and a vignette laid over every frame the camera draws,
// with the strengths of a `DistortionSettings` asset.
//
// It is a full-screen image effect on the camera object. Its material is made from the shader on first
// use and freed as soon as the effect is disabled (the settings switch turns it off, see
// `DistortionController`), so a switched-off effect costs nothing; enabling it again makes a new one.
// On a device that cannot run image effects it disables itself when the scene starts.

#include "game/camera/DistortionSettings.hpp"

#include "engine/render/ImageEffect.hpp"
#include "engine/render/Material.hpp"

#include <memory>
#include <string>

class Distortion : public engine::ImageEffect {
public:
    // Settings. The shader's name; empty for none, which leaves the frame as drawn.
    std::string m_distortionShader = DISTORTION_SHADER;
    DistortionSettings m_distortionSettings;

    // The material made from the shader, made on first use and again after it was freed.
    engine::Material& Material();
    // Whether a material is held now.
    bool hasMaterial() const { return m_curMaterial != nullptr; }

    void Start() override;
    void OnDisable() override;

protected:
    void OnRenderImage() override;

private:
    std::shared_ptr<engine::Material> m_curMaterial;
};
