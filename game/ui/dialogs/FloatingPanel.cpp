/*
 * Scales a panel up and down and lends it the scene's camera while it is shown. Show saves the
 * camera's target and offset before taking over and Hide puts them back, so Hide counts on an
 * earlier Show.
 */
#include "game/ui/dialogs/FloatingPanel.hpp"

#include "game/camera/CameraFollow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"

void FloatingPanel::Start() {
    if (m_minimizeOnStart) {
        transform().setLocalScale(engine::Vector3::zero());
    }
}

void FloatingPanel::Show() {
    OnShow.Invoke();
    gameObject().SetActive(true);
    engine::Tweens::Scale(transform(), 1.0f, ANIMATION_TIME).OnComplete([this] { OnShowed.Invoke(); });
    if (CameraFollow* camera = CameraFollow::SceneInstance()) {
        m_lastTarget = camera->m_target;
        m_lastOffset = camera->m_offset;
        camera->SetTarget(&transform());
        // Only the vertical offset changes; the rest carries over from the previous target.
        camera->m_offset.y = m_offsetY;
    }
}

void FloatingPanel::Hide() {
    OnHide.Invoke();
    engine::Tweens::Scale(transform(), 0.0f, ANIMATION_TIME).OnComplete([this] {
        OnHided.Invoke();
        // Waits for the shrink to complete, since deactivating earlier would cut it off from view.
        gameObject().SetActive(false);
    });
    if (CameraFollow* camera = CameraFollow::SceneInstance()) {
        camera->m_offset = m_lastOffset;
        camera->SetTarget(m_lastTarget.get());
    }
}
