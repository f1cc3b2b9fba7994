/*
 * Converts the player's settings to and from JSON, sending the float values through
 * ShortestDecimal on the way out. Some JSON names differ from the fields, such as "enable_effects"
 * for m_distortion, so a rename must be made in both FromJson and ToJson.
 */
#include "game/core/data/Settings.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

Settings Settings::FromJson(const JsonRecordReader& reader, const Settings& onWrongType) {
    Settings settings;
    settings.m_sound = reader.Float("sound", onWrongType.m_sound);
    settings.m_music = reader.Float("music", onWrongType.m_music);
    settings.m_controlsScale = reader.Float("controls_scale", onWrongType.m_controlsScale);
    settings.m_blood = reader.Bool("enable_blood", onWrongType.m_blood);
    settings.m_distortion = reader.Bool("enable_effects", onWrongType.m_distortion);
    settings.m_skinEffects = reader.Bool("enable_skin_effects", onWrongType.m_skinEffects);
    settings.m_ads = reader.Bool("enable_ads", onWrongType.m_ads);
    settings.m_movementAssist = reader.Bool("movement_assist", onWrongType.m_movementAssist);
    return settings;
}

namespace {

// The double with the shortest decimal form that reads back as `value`, so 0.3f is written as 0.3
// and not as 0.30000001192092896.
double ShortestDecimal(float value) {
    // A float's shortest form takes at most about 15 characters (sign, nine digits, point,
    // exponent), so 32 are enough.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // from_chars leaves its target unchanged on failure, so this plain widening is the fallback.
    double result = value;
    // to_chars writes no terminating zero, so written.ptr marks where the text ends.
    std::from_chars(text, written.ptr, result);
    return result;
}

} // namespace

void Settings::ToJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["sound"] = ShortestDecimal(m_sound);
    out["music"] = ShortestDecimal(m_music);
    out["controls_scale"] = ShortestDecimal(m_controlsScale);
    out["enable_blood"] = m_blood;
    out["enable_effects"] = m_distortion;
    out["enable_skin_effects"] = m_skinEffects;
    out["enable_ads"] = m_ads;
    out["movement_assist"] = m_movementAssist;
}
