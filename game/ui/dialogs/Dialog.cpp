/*
 * Runs a window's opening and closing as short tweens of its root's scale. Show and Hide each
 * build a sequence that ends in a callback, and Close does the final shutdown for both Hide and
 * HideImmediately. The active flag stays true until Close, so a window that is still shrinking
 * counts as open.
 */
#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"

#include <nlohmann/json.hpp>

namespace {

// The depth scale stays 1, so a closed window keeps a proper transform in every axis but the two it
// is drawn in.
constexpr engine::Vector3 OPEN{1.0f, 1.0f, 1.0f};
constexpr engine::Vector3 CLOSED{0.0f, 0.0f, 1.0f};

} // namespace

engine::Transform& Dialog::Root() const {
    engine::Transform* root = m_root.get();
    return root != nullptr ? *root : transform();
}

void Dialog::Show() {
    engine::EventRecorder::Record("ui", {{"event", "show"}, {"window", gameObject().name()}});
    // Stops a running closing, whose callback would otherwise deactivate the window just reopened.
    m_animation.Kill();
    // A window caught while closing is still active, so it grows on from its present scale, say
    // 0.4, instead of jumping to zero.
    if (!m_isActive) {
        gameObject().SetActive(true);
        Root().setLocalScale(CLOSED);
    }
    OnShow.Invoke();
    m_isActive = true;
    engine::Sequence& opening = engine::Tweens::NewSequence();
    opening.Append(engine::Tweens::Scale(Root(), OPEN, m_animationTime).setEase(m_showEase))
        .AppendCallback([this] { OnShown.Invoke(); });
    opening.setRealTime(true).SetTarget(*this);
    m_animation = opening;
    m_opening = opening;
}

void Dialog::Hide() {
    engine::EventRecorder::Record("ui", {{"event", "hide"}, {"window", gameObject().name()}});
    OnHide.Invoke();
    engine::Sequence& closing = engine::Tweens::NewSequence();
    closing.Append(engine::Tweens::Scale(Root(), CLOSED, m_animationTime).setEase(m_hideEase))
        .AppendCallback([this] {
            OnHided.Invoke();
            Close();
        });
    closing.setRealTime(true).SetTarget(*this);
    m_animation = closing;
}

void Dialog::HideImmediately() {
    // Hide overwrites m_animation with the closing, so an opening still running by then can be
    // reached only through m_opening.
    m_opening.Kill();
    m_animation.Kill();
    Close();
}

void Dialog::Close() {
    m_isActive = false;
    Root().setLocalScale(CLOSED);
    gameObject().SetActive(false);
}

void Dialog::Describe(nlohmann::json& out) const {
    out["active"] = m_isActive;
    out["scale"] = Root().localScale().x;
}
