#pragma once
// The pause control of a level: a round button in the top-right corner, and the pause key (Escape,
// the gamepad's Start), which opens the pause window or, when it is open, resumes.

#include "engine/core/Component.hpp"

class PauseButton : public engine::Component {
public:
    // Over the touch controls, under the windows.
    static constexpr int SORTING_ORDER = 150;

    // A canvas of its own with the button, in the active scene.
    static PauseButton& Build();

    void OnPauseClicked();
    void Update() override;
};
