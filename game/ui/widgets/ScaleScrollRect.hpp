#pragma once
// Grows the elements of a scroll list near the middle of its view: child i takes the scale the curve
// gives at 1 - d / (m_distanceForScale x the view's width), where d is how far the content's offset
// is from the offset that centres child i (as `SnapScrollRect` lays them out); children farther than
// that take the curve's first key. It sits on the viewport.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleCurve.hpp"

namespace engine::ui {
class RectTransform;
}

class ScaleScrollRect final : public engine::Component {
public:
    // Settings.
    engine::ParticleCurve m_scaleCurve;
    float m_distanceForScale = 1.0f;
    engine::Ref<engine::ui::RectTransform> m_container;

    void Start() override;
    void Update() override;

private:
    // The view's width, reference pixels.
    float m_defaultDistance = 0.0f;
};
