#include "game/ui/hud/TouchControls.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/OnScreenButton.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/hud/ControlsScaler.hpp"
#include "game/ui/hud/InputUI.hpp"
#include "game/ui/hud/SimpleAxis.hpp"
#include "game/ui/hud/TouchButtonTint.hpp"

#include <string>

namespace {

using engine::Vector2;
using engine::ui::Padding;

// Over every other canvas of a level.
constexpr int SORTING_ORDER = 100;

// Sizes in reference pixels at full size (a controls-scale setting of 4); the saved default of 2
// draws them at three quarters of this.
struct ControlLayout {
    const char* name;
    const char* sprite;
    Vector2 centre; // from the group's bottom-left corner
    float size;     // of the round picture
    Padding touch;  // the touch area around the picture
};

// Left and right: two areas that meet between the pictures and reach the screen's edges.
constexpr Vector2 MOVE_GROUP{440.0f, 300.0f};
constexpr ControlLayout LEFT{
    "Left", "ui/touch_left", {125.0f, 120.0f}, 150.0f, {125.0f, 20.0f, 120.0f, 105.0f}};
constexpr ControlLayout RIGHT{
    "Right", "ui/touch_right", {315.0f, 120.0f}, 150.0f, {20.0f, 50.0f, 120.0f, 105.0f}};

// Jump in the corner under the thumb, hands beside it, use above them. Jump's and hands' areas reach
// up to the group's top, so while the use button is hidden a thumb above either still presses it;
// the use button, drawn over them, takes its own area while it shows. Hands reach the jump picture.
constexpr Vector2 ACTION_GROUP{460.0f, 380.0f};
constexpr ControlLayout JUMP{
    "Jump", "ui/touch_jump", {345.0f, 125.0f}, 170.0f, {10.0f, 115.0f, 125.0f, 190.0f}};
constexpr ControlLayout HANDS{
    "Hands", "ui/touch_hands", {160.0f, 100.0f}, 120.0f, {120.0f, 40.0f, 100.0f, 240.0f}};
constexpr ControlLayout USE{"Use", "ui/touch_use", {300.0f, 300.0f}, 120.0f, {60.0f, 60.0f, 10.0f, 80.0f}};

engine::ui::RectTransform& AddRect(engine::GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 size,
                                   Vector2 position) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.setAnchors(anchor, anchor);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return rect;
}

// A group pinned to a screen corner (`corner` is 0 or 1 on each axis), scaled by the setting.
engine::GameObject& AddGroup(engine::GameObject& canvas, const char* name, Vector2 corner, Vector2 size) {
    engine::GameObject& group = engine::GameObject::Create(name, &canvas.transform());
    AddRect(group, corner, corner, size, {});
    group.AddComponent<ControlsScaler>();
    return group;
}

engine::ui::Image& AddControl(engine::GameObject& group, const ControlLayout& layout) {
    engine::GameObject& control = engine::GameObject::Create(layout.name, &group.transform());
    AddRect(control, {0.0f, 0.0f}, {0.5f, 0.5f}, {layout.size, layout.size}, layout.centre);
    auto& picture = control.AddComponent<engine::ui::Image>();
    picture.setSprite(engine::Sprite::Load(layout.sprite));
    picture.setHitPadding(layout.touch);
    return picture;
}

engine::ui::Image& AddAxisButton(engine::GameObject& group, const ControlLayout& layout, float value) {
    engine::ui::Image& picture = AddControl(group, layout);
    auto& axis = picture.gameObject().AddComponent<SimpleAxis>();
    axis.m_axisName = "Horizontal";
    axis.m_value = value;
    // A thumb slides from left to right without lifting.
    axis.m_overlapInput = true;
    picture.gameObject().AddComponent<TouchButtonTint>();
    return picture;
}

engine::ui::Image& AddButton(engine::GameObject& group, const ControlLayout& layout) {
    engine::ui::Image& picture = AddControl(group, layout);
    picture.gameObject().AddComponent<engine::ui::OnScreenButton>().setButtonName(layout.name);
    picture.gameObject().AddComponent<TouchButtonTint>();
    return picture;
}

} // namespace

InputUI& BuildTouchControls() {
    engine::GameObject& canvas = engine::GameObject::Create(std::string(TOUCH_CONTROLS));
    // Everything wakes once the fields are set, so the switch hides the use button it knows.
    canvas.SetActive(false);
    canvas.AddComponent<engine::ui::Canvas>().setSortingOrder(SORTING_ORDER);
    auto& controls = canvas.AddComponent<InputUI>();

    engine::GameObject& move = AddGroup(canvas, "Move", {0.0f, 0.0f}, MOVE_GROUP);
    controls.m_leftButton = AddAxisButton(move, LEFT, -1.0f);
    controls.m_rightButton = AddAxisButton(move, RIGHT, 1.0f);

    engine::GameObject& actions = AddGroup(canvas, "Actions", {1.0f, 0.0f}, ACTION_GROUP);
    controls.m_jumpButton = AddButton(actions, JUMP);
    controls.m_pickButton = AddButton(actions, HANDS);
    controls.m_useButton = AddButton(actions, USE);

    canvas.SetActive(true);
    return controls;
}
