#pragma once
// A one-line text input: a tap focuses it, and while it is focused the characters typed (the
// keyboard's text, the phone's on-screen keyboard, a script's "text") are added to its text, the
// backspace key takes the last character back and enter ends the typing. Every change raises
// `onValueChanged` with the whole text. The label shows the text with a caret while focused, and
// `m_placeholder` in a faint ink while the text is empty.
//
// The text is kept as typed, control characters included: judging it is the owner's job.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <cstddef>
#include <string>

namespace engine::ui {
class Text;
}

class TextField : public engine::Component {
public:
    // The most bytes kept: longer input is cut at a whole character.
    static constexpr std::size_t MAX_BYTES = 128;

    // Settings.
    engine::Ref<engine::ui::Text> m_label;
    std::string m_placeholder;

    engine::Event<const std::string&>& onValueChanged() { return m_onValueChanged; }
    const std::string& text() const { return m_text; }
    // Replaces the text, raising `onValueChanged` when it differs.
    void setText(std::string text);
    bool focused() const { return m_focused; }
    void setFocused(bool focused);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;

private:
    void Show() const;

    std::string m_text;
    bool m_focused = false;
    engine::Event<const std::string&> m_onValueChanged;
    engine::Subscription m_click;
};
