/*
 * Stores named floats in an ordered map; lookups use the string_view as it is, and a std::string
 * is built only to insert a new name.
 */
#include "engine/render/Material.hpp"

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
    if (const auto found = m_floats.find(name); found != m_floats.end()) {
        found->second = value;
    } else {
        m_floats.emplace(std::string(name), value);
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = m_floats.find(name);
    return found != m_floats.end() ? found->second : fallback;
}

} // namespace engine
