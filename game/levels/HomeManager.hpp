#pragma once
// The home scene's manager: it keeps the frame rate high for the menus, makes sure the windows exist,
// and when the scene starts applies the player's music and sound volumes, places the camera and greets
// the player.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

class HomeManager : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 240;

    // Settings: where the camera stands, and the localization key of the greeting.
    engine::Ref<engine::Transform> m_spawnPoint;
    std::string m_greetingTextKey;

    void Awake() override;
    void Start() override;
};
