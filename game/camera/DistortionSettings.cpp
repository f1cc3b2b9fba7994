/*
 * Turns the JSON asset into a settings value, with a default-constructed record supplying the
 * fallback for each field.
 */
#include "game/camera/DistortionSettings.hpp"

#include "game/core/data/JsonAsset.hpp"
#include "game/core/data/JsonRecordReader.hpp"

DistortionSettings DistortionSettings::FromJson(const JsonRecordReader& reader) {
    const DistortionSettings zero;
    // The braces fill the members in declaration order, so these reads must keep the order of the
    // struct's fields.
    return {reader.Float("lens_k", zero.m_lensK), reader.Float("lens_k_cube", zero.m_lensKcube),
            reader.Float("aberration_intensity", zero.m_aberrationIntensity),
            reader.Float("vignette_intensity", zero.m_vignetteIntensity)};
}

DistortionSettings DistortionSettings::Load(std::string_view name) {
    return JsonAsset::LoadRecord<DistortionSettings>(name);
}
