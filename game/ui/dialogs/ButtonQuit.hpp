#pragma once
// The quit button: it closes every open window and asks whether to quit.

#include "engine/core/Component.hpp"

class ButtonQuit final : public engine::Component {
public:
    void OnQuitClicked();
};
