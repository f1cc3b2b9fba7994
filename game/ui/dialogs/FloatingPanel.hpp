#pragma once
// A panel placed in the level (a sign, a hint) that grows in while shown and points the play camera at
// itself, raised a little by `m_offsetY`; hiding shrinks it and gives the camera back its target and
// offset. Its animations follow game time.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"

class FloatingPanel : public engine::Component {
public:
    static constexpr float ANIMATION_TIME = 0.15f;

    // Settings. Camera height offset while shown, world units.
    float m_offsetY = 0.0f;
    bool m_minimizeOnStart = true;

    engine::Event<> OnShow;
    engine::Event<> OnShowed;
    engine::Event<> OnHide;
    engine::Event<> OnHided;

    void Show();
    void Hide();

    void Start() override;

private:
    // The camera's offset and target as `Show` found them.
    engine::Vector3 m_lastOffset;
    engine::Ref<engine::Transform> m_lastTarget;
};
