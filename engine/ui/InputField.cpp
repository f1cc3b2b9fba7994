/*
 * Edits UTF-8 text from the frame's typed input and mirrors it into the text and placeholder
 * components. Activation starts the system's text input; Update then ends the edit on an outside
 * press or Return, and otherwise refreshes the caret when its phase flips. Changes to the text go
 * through setText, which checks, cuts, stores, shows and then raises the event.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Continuation bytes have the form 10xxxxxx; any other byte of valid text starts a code point.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return !IsContinuationByte(c); }));
}

// The length of the first `count` code points of a valid UTF-8 text, in bytes.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    // For "aéb" and a count of 2, a and é bring points to 2, the second byte of é is passed over,
    // and b stops the loop at 3 bytes.
    std::size_t bytes = 0;
    for (std::size_t points = 0; bytes < text.size(); ++bytes) {
        if (!IsContinuationByte(text[bytes]) && points++ == count) {
            break;
        }
    }
    return bytes;
}

void EraseLastCodePoint(std::string& text) {
    // Trailing continuation bytes go first, then their lead byte, so no partial character is left.
    while (!text.empty() && IsContinuationByte(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

} // namespace

void InputField::setText(std::string_view text) {
    if (!IsValidUtf8(text)) {
        return;
    }
    if (m_characterLimit > 0) {
        text = text.substr(0, PrefixBytes(text, static_cast<std::size_t>(m_characterLimit)));
    }
    // Lets a listener set the same text again without raising the event endlessly.
    if (text == m_text) {
        return;
    }
    m_text = text;
    Show();
    m_onValueChanged.Invoke(m_text);
}

void InputField::setCharacterLimit(int limit) {
    m_characterLimit = std::max(limit, 0);
    // Going through setText cuts the text to a tighter limit at once, raising the event if it got
    // shorter. The copy keeps the view from pointing into the string being assigned.
    setText(std::string(m_text));
}

void InputField::setInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        DeactivateInputField();
    }
}

void InputField::setTextComponent(Text* text) {
    m_textComponent = text;
    Show();
}

void InputField::setPlaceholder(Text* placeholder) {
    m_placeholder = placeholder;
    Show();
}

void InputField::ActivateInputField() {
    if (m_focused || !m_interactable || !isActiveAndEnabled()) {
        return;
    }
    m_focused = true;
    m_focusTime = Time::unscaledTimeAsDouble();
    if (const RectTransform* area = GetComponent<RectTransform>()) {
        const Rect screen = area->screenRect();
        Input::StartTextInput(screen.min, screen.max);
    } else {
        Input::StartTextInput({}, {});
    }
    Show();
}

void InputField::DeactivateInputField() {
    if (!m_focused) {
        return;
    }
    // Cleared before the event, so a listener that ends the edit again, or disables the field,
    // does not raise it twice.
    m_focused = false;
    Input::StopTextInput();
    Show();
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(const PointerEventData& /*pointer*/) {
    ActivateInputField();
}

void InputField::Update() {
    if (!m_focused) {
        return;
    }
    // The outside press is tested first, so input typed in that same frame is not applied.
    if (PressedElsewhere() || Type(Input::inputString())) {
        DeactivateInputField();
        return;
    }
    if (CaretPhase() != m_caretShown) {
        Show();
    }
}

bool InputField::Type(std::string_view typed) {
    if (typed.empty() || !IsValidUtf8(typed)) {
        return false;
    }
    // Edits gather in a copy and reach setText once, so one call raises at most one change event
    // from here.
    std::string next = m_text;
    bool ended = false;
    for (std::size_t i = 0; i < typed.size() && !ended;) {
        std::size_t length = 1;
        while (i + length < typed.size() && IsContinuationByte(typed[i + length])) {
            ++length;
        }
        const std::string_view character = typed.substr(i, length);
        i += length;
        const auto first = static_cast<unsigned char>(character.front());
        if (first == '\b') {
            EraseLastCodePoint(next);
        } else if (first == '\n' || first == '\r') {
            ended = true;
        } else if (first >= 0x20u && first != 0x7Fu &&
                   (m_characterLimit == 0 ||
                    CodePointCount(next) < static_cast<std::size_t>(m_characterLimit))) {
            // The limit is checked against the copy, so an earlier Backspace makes room: at limit
            // 3, "abc" followed by Backspace and d becomes "abd".
            next += character;
        }
    }
    setText(next);
    return ended;
}

bool InputField::PressedElsewhere() const {
    const Graphic* area = GetComponent<Graphic>();
    const auto outside = [area](Vector2 position) { return area == nullptr || !area->HitTest(position); };
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && outside(touch.position)) {
            return true;
        }
    }
    // The mouse counts only in frames without touches.
    return Input::touches().empty() && Input::GetMouseButtonDown(0) && outside(Input::mousePosition());
}

bool InputField::CaretPhase() const {
    // Counted from the start of the edit, so the caret shows at once: visible at 0.3 seconds,
    // hidden at 0.7, visible again at 1.2.
    return std::fmod(Time::unscaledTimeAsDouble() - m_focusTime, 2.0 * CARET_BLINK) < CARET_BLINK;
}

void InputField::Show() {
    m_caretShown = m_focused && CaretPhase();
    if (Text* text = m_textComponent.get()) {
        // The caret exists only in the displayed string; m_text does not receive it.
        text->setText(m_caretShown ? m_text + "|" : m_text);
    }
    if (Text* placeholder = m_placeholder.get()) {
        placeholder->setEnabled(m_text.empty() && !m_focused);
    }
}

void InputField::Describe(nlohmann::json& out) const {
    out["text"] = m_text;
    out["focused"] = m_focused;
}

} // namespace engine::ui
