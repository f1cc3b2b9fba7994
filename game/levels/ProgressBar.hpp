#pragma once
// A bar that fills from left to right with a value in [0, 1]: the track is this object's sprite,
// the fill a child sprite scaled along x.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class ProgressBar : public engine::Component {
public:
    // The fill's transform; its pivot sits on the left edge of the track.
    engine::Ref<engine::Transform> m_fill;

    float value() const { return m_value; }
    void setValue(float value);
    void Describe(nlohmann::json& out) const override;

private:
    float m_value = 0.0f;
};
