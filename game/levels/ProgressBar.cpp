/*
 * Clamps the value to [0, 1] and mirrors it in the fill's x scale, leaving y and z alone; without
 * a fill only the value changes.
 */
#include "game/levels/ProgressBar.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Mathf.hpp"

#include <nlohmann/json.hpp>

void ProgressBar::setValue(float value) {
    m_value = engine::Mathf::Clamp01(value);
    if (engine::Transform* fill = m_fill.get()) {
        const engine::Vector3 scale = fill->localScale();
        fill->setLocalScale({m_value, scale.y, scale.z});
    }
}

void ProgressBar::Describe(nlohmann::json& out) const {
    out["value"] = m_value;
}
