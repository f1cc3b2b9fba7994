#pragma once
// A scroll list that settles on the element nearest its middle: a finger drags the content along
// one axis (x when `m_horizontal`), a lifted moving finger flings it, and once it is slower than
// `m_fastSwipeThreshold` it glides onto the nearest element and stops there exactly.
//
// Element i rests where the content's offset (its anchored position) equals the local position of
// child n - 1 - i: with the content and its children anchored at their centres and the children laid
// out symmetrically about the content's middle, that centres child i. `m_onSnapChanged` is raised
// with the index and the child whenever the nearest element changes. The component sits on the
// viewport, whose `Graphic` catches the touches.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <optional>
#include <vector>

namespace engine::ui {
class RectTransform;
}

class SnapScrollRect final : public engine::Component, public engine::ui::PointerHandler {
public:
    // Settings.
    bool m_horizontal = true;
    // Smoothing time of the settling (seconds).
    float m_decelerationRate = 5.0f;
    // Reference pixels a second below which a fling settles; also the settling's top speed.
    int m_fastSwipeThreshold = 100;
    engine::Ref<engine::ui::RectTransform> m_container;

    engine::Event<int, engine::GameObject*> m_onSnapChanged;

    // The share of its speed a fling keeps after one second.
    static constexpr float DECELERATION = 0.135f;

    const std::vector<engine::Vector2>& Positions() const { return m_positions; }
    // The element whose resting offset is nearest the content's offset; ties keep the lower index.
    int GetNearestElement() const;
    // Puts the content at rest on element `index` (clamped to the elements) at once.
    void SetElement(int index);
    bool IsSettling() const { return m_lerp; }
    float Velocity() const { return m_velocity; }

    void OnPointerDown(const engine::ui::PointerEventData& pointer) override;
    void OnDrag(const engine::ui::PointerEventData& pointer) override;
    void OnPointerUp(const engine::ui::PointerEventData& pointer) override;
    bool TakesOverDrags() const override { return true; }
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    engine::Vector2 Offset() const;
    void SetOffset(engine::Vector2 offset);

    std::vector<engine::Vector2> m_positions;
    bool m_lerp = false;
    int m_elementsCount = 0;
    int m_nearestElement = 0;
    int m_lastElement = -1;
    std::optional<int> m_pointer;
    // Along the scroll axis, reference pixels a second.
    float m_velocity = 0.0f;
};
