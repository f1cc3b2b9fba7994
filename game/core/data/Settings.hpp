#pragma once
// The player's settings kept in the saved game (volumes, control size and the effect switches).
// The engine's key-value store is a different thing: `engine::Settings`.

#include <nlohmann/json_fwd.hpp>

class JsonRecordReader;

struct Settings {
    // Volumes from 0 to 1.
    float m_sound = 0.0f;
    float m_music = 0.0f;
    // Size factor of the on-screen controls.
    float m_controlsScale = 0.0f;
    bool m_blood = false;
    bool m_distortion = false;
    bool m_skinEffects = false;
    // Carried in the file; nothing reads or changes it.
    bool m_ads = false;
    // The movement assist for touch screens (jump buffer, corner nudge, camera looking ahead while
    // falling). Saved games written before it existed lack the member and read it as off.
    bool m_movementAssist = false;

    static Settings FromJson(const JsonRecordReader& reader, const Settings& onWrongType);
    void ToJson(nlohmann::ordered_json& out) const;

    bool operator==(const Settings&) const = default;
};
