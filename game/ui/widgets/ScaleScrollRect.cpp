/*
 * Measures the view once at start, then rescales every child each frame from the content's current
 * offset.
 */
#include "game/ui/widgets/ScaleScrollRect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <limits>

void ScaleScrollRect::Start() {
    if (const auto* view = GetComponent<engine::ui::RectTransform>()) {
        m_defaultDistance = view->rect().width();
    }
}

void ScaleScrollRect::Update() {
    engine::ui::RectTransform* content = m_container.get();
    if (content == nullptr) {
        return;
    }
    const engine::Vector2 offset = content->anchoredPosition();
    const float reach = m_distanceForScale * m_defaultDistance;
    const float far = m_scaleCurve.Evaluate(std::numeric_limits<float>::lowest());
    engine::Transform& parent = content->transform();
    const int count = parent.childCount();
    for (int i = 0; i < count; ++i) {
        // The offset that centres child i is its mirror's position: of 5 children, child 1 reads
        // child 3.
        const engine::Vector3 rest = parent.GetChild(count - 1 - i)->localPosition();
        const float d = std::hypot(offset.x - rest.x, offset.y - rest.y);
        // With a reach of 400, d = 100 evaluates the curve at 0.75. A reach of 0 never divides,
        // since d is not below it.
        const float scale = d < reach ? m_scaleCurve.Evaluate(1.0f - d / reach) : far;
        parent.GetChild(i)->setLocalScale({scale, scale, 1.0f});
    }
}
