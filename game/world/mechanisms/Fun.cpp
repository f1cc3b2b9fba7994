/*
 * Registers a centred picture with one component, whose endless tween does all the turning without
 * any per-frame code.
 */
#include "game/world/mechanisms/Fun.hpp"

#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

// Behind the level's tiles, a wind wheel on the wall.
constexpr int SPINNER_SORTING_ORDER = -1;

} // namespace

void Fun::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        MechanismParts::AddPicture(root, "spinner", {0.5f, 0.5f}, SPINNER_SORTING_ORDER);
        root.AddComponent<Fun>();
    });
}

void Fun::Start() {
    // Linear easing avoids slowing down at each restart. At 2 seconds a loop this is 179.5 degrees
    // per second, and the jump back to the start angle supplies the circle's last degree.
    engine::Tweens::RotateLocal(transform(), -359.0f, m_rotationTime)
        .setEase(engine::Ease::Linear)
        .setRelative()
        .SetLoops(engine::Tween::INFINITE_LOOPS, engine::LoopType::Restart);
}
