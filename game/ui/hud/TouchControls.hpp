#pragma once
// The on-screen touch controls, drawn over the level on their own canvas: left and right in the
// bottom-left corner, jump, hands and use in the bottom-right one. They drive the same input names
// as the keys and the gamepad ("Horizontal" from left and right, "Jump", "Hands", "Use"), so the
// player's input reads one set of names whatever the device.
//
// Each button's touch area is larger than its picture and the areas of neighbouring buttons meet,
// so a thumb that lands between two pictures still presses one, and a thumb can slide from left to
// right. Several fingers work at once (jump while holding a direction); a held button lets go only
// when its finger lifts (or, for left and right, slides off), never by itself; and a touch on a
// control belongs to the controls, never to the level behind them. Both groups follow the player's
// controls-scale setting. The use button stays hidden until the player carries a usable item.

#include <string_view>

class InputUI;

inline constexpr std::string_view TOUCH_CONTROLS = "Touch Controls";

// Builds the controls in the active scene; their `InputUI` is the scene's instance.
InputUI& BuildTouchControls();
