#pragma once
// The look of the play camera's lens effect, authored as the JSON asset "camera/distortion_settings"
// ({"lens_k", "lens_k_cube", "aberration_intensity", "vignette_intensity"}). The two lens terms are
// kept with the asset for the artists and are not read by the game.

#include <string_view>

class JsonRecordReader;

struct DistortionSettings {
    static constexpr std::string_view ASSET_NAME = "camera/distortion_settings";

    float m_lensK = 0.0f;
    float m_lensKcube = 0.0f;
    // How far the red and blue channels part at the frame's corners, in pixels of a 720-line frame.
    float m_aberrationIntensity = 0.0f;
    // How much the corners darken, 0 (not at all) to 1 (to black).
    float m_vignetteIntensity = 0.0f;

    static DistortionSettings FromJson(const JsonRecordReader& reader);
    // The asset by name; a missing or unreadable asset is a logged error and gives the zero settings,
    // which leave the frame unchanged.
    static DistortionSettings Load(std::string_view name = ASSET_NAME);
};
