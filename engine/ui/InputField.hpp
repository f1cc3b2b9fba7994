#pragma once
// A one-line text field. A tap on it starts editing: the system's text input is asked for (the
// on-screen keyboard on a phone), typed text is added at the end, Backspace takes away the last
// character and Return ends the edit. A press anywhere else also ends it. While editing, a caret
// blinks after the text (on real time, so it blinks in a paused game too).
//
// The field lives on its background object (a `Graphic` there catches the taps); the text and the
// placeholder are `Text` children it is given. The placeholder shows while the text is empty and the
// field is not being edited. `characterLimit` counts characters (code points), 0 for no limit.
// `onValueChanged` is raised on every change, `onEndEdit` once when an edit ends, with the text.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <string>
#include <string_view>

namespace engine::ui {

class Text;

class InputField final : public Component, public PointerHandler {
public:
    // Seconds of real time the caret is shown, then hidden.
    static constexpr double CARET_BLINK = 0.5;

    Event<const std::string&>& onValueChanged() { return m_onValueChanged; }
    Event<const std::string&>& onEndEdit() { return m_onEndEdit; }

    const std::string& text() const { return m_text; }
    // Cut to the limit; raises `onValueChanged` when the text changes. Malformed UTF-8 is refused.
    void setText(std::string_view text);
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    void setTextComponent(Text* text);
    void setPlaceholder(Text* placeholder);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& pointer) override;
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }
    void Describe(nlohmann::json& out) const override;

private:
    // Adds the typed characters and applies the editing keys; true when Return ended the edit.
    bool Type(std::string_view typed);
    bool PressedElsewhere() const;
    // Whether the caret is in the shown half of its blink.
    bool CaretPhase() const;
    void Show();

    Event<const std::string&> m_onValueChanged;
    Event<const std::string&> m_onEndEdit;
    std::string m_text;
    int m_characterLimit = 0;
    bool m_interactable = true;
    bool m_focused = false;
    bool m_caretShown = false;
    double m_focusTime = 0.0; // real time the edit began, for the caret's blinking
    Ref<Text> m_textComponent;
    Ref<Text> m_placeholder;
};

} // namespace engine::ui
