#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// What a full-screen image effect draws the frame through: the name of the effect (its "shader", see
// ImageEffect for the ones there are) and the effect's settings as named float properties such as
// "_VignetteIntensity". Properties that were never set read as the value the caller falls back to,
// which is how an effect gives its own defaults. Materials are shared through shared_ptr by whoever
// tunes them and the image effects that draw with them.
class Material {
public:
    explicit Material(std::string shaderName) : m_shaderName(std::move(shaderName)) {}

    const std::string& shaderName() const { return m_shaderName; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;

private:
    std::string m_shaderName;
    std::map<std::string, float, std::less<>> m_floats;
};

} // namespace engine
