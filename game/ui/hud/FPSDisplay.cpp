/*
 * Smooths the frame time and rewrites the whole text from an ordered list of keyed lines every
 * frame. SetLine replaces a value in place, so a line keeps its position. Values set by other code
 * stay until they are set again.
 */
#include "game/ui/hud/FPSDisplay.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

void FPSDisplay::Awake() {
    Instance = this;
    m_textUI = ComponentExtensions::GetRequiredComponent<engine::ui::Text>(*this);
    // Set early, so this line stands ahead of keys added later.
    SetLine(FPS_KEY, "");
}

void FPSDisplay::SetLine(std::string_view key, std::string value) {
    const auto line = std::ranges::find(m_strings, key, &std::pair<std::string, std::string>::first);
    if (line != m_strings.end()) {
        line->second = std::move(value);
    } else {
        m_strings.emplace_back(std::string(key), std::move(value));
    }
}

std::string FPSDisplay::Readout(float smoothedDeltaTime) {
    const double seconds = smoothedDeltaTime;
    // Guards the division while no time has been measured.
    const double fps = seconds > 0.0 ? std::round(1.0 / seconds) : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", seconds * 1000.0, fps);
    return text;
}

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap: from 0, frames of 20 ms read 2, then 3.8.
    m_deltaTime += (engine::Time::unscaledDeltaTime() - m_deltaTime) * 0.1f;
    SetLine(FPS_KEY, Readout(m_deltaTime));
    std::string shown;
    for (const auto& [key, value] : m_strings) {
        shown += key + ": " + value + "\n";
    }
    if (engine::ui::Text* const text = m_textUI.get()) {
        text->setText(std::move(shown));
    }
}
