#pragma once
// A frame-time readout in the text on its object: the frame time smoothed over about ten frames, in
// milliseconds and frames per second ("16.7 ms (60 fps)"), under the line key "Fps". Other code may add
// lines of its own; they show in the order their keys were first set, each as "key: value". It reads
// real frame time, so it goes on while the game is paused. One per scene (a scene singleton).

#include "game/core/singletons/SceneSingleton.hpp"

#include "engine/core/Ref.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {
class Text;
}

class FPSDisplay final : public SceneSingleton<FPSDisplay> {
public:
    static constexpr std::string_view FPS_KEY = "Fps";

    // Adds the line, or replaces the value of the line with that key.
    void SetLine(std::string_view key, std::string value);
    float deltaTime() const { return m_deltaTime; }
    // "{ms with one decimal} ms ({fps rounded} fps)".
    static std::string Readout(float smoothedDeltaTime);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Text> m_textUI;
    // Seconds of real time.
    float m_deltaTime = 0.0f;
    std::vector<std::pair<std::string, std::string>> m_strings;
};
