/*
 * Makes the effect's material on demand and writes the two strengths into it before it is used for
 * a frame, so edited settings show without a new material.
 */
#include "game/camera/Distortion.hpp"

engine::Material& Distortion::Material() {
    if (!m_curMaterial) {
        m_curMaterial = std::make_shared<engine::Material>(m_distortionShader);
    }
    return *m_curMaterial;
}

void Distortion::Start() {
    if (!imageEffectsSupported()) {
        setEnabled(false);
    }
}

void Distortion::OnDisable() {
    m_curMaterial.reset();
    // The base class shares ownership of the material, so its reference must go too before the
    // material can be freed.
    setMaterial(nullptr);
}

void Distortion::OnRenderImage() {
    if (m_distortionShader.empty()) {
        setMaterial(nullptr);
        return;
    }
    engine::Material& current = Material();
    current.SetFloat("_AberrationIntensity", m_distortionSettings.m_aberrationIntensity);
    current.SetFloat("_VignetteIntensity", m_distortionSettings.m_vignetteIntensity);
    if (material().get() != &current) {
        setMaterial(m_curMaterial);
    }
}
