/*
 * Collects typed characters while focused and passes every edit through setText, which limits the
 * length, ignores an unchanged text, redraws and raises the event. Focus is a flag of each field
 * alone: gaining it here does not take it from another field.
 */
#include "game/editor/TextField.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

namespace {

constexpr engine::Color TEXT_INK{0.114f, 0.149f, 0.231f, 1.0f};
constexpr engine::Color PLACEHOLDER_INK{0.114f, 0.149f, 0.231f, 0.45f};

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Drops the last whole UTF-8 character.
void PopCharacter(std::string& text) {
    // Trailing continuation bytes go first, then the lead byte: "é" is C3 A9, so A9 is dropped
    // here and C3 below.
    while (!text.empty() && IsContinuationByte(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0u ? 4 : byte >= 0xE0u ? 3 : byte >= 0xC0u ? 2 : 1;
}

// Cuts to at most `bytes` bytes without splitting a character.
void CutTo(std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return;
    }
    // Steps back from the first byte past the limit to the start of its character. With a limit of
    // 4, "abcé" has 5 bytes, start moves from 4 to 3, and 3 + 2 exceeds 4, so "abc" remains.
    std::size_t start = bytes;
    while (start > 0 && IsContinuationByte(text[start])) {
        --start;
    }
    text.resize(start + CharacterLength(text[start]) <= bytes ? bytes : start);
}

} // namespace

void TextField::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        m_click = button->onClick().Add([this] { setFocused(true); });
    }
    Show();
}

void TextField::setText(std::string text) {
    CutTo(text, MAX_BYTES);
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    Show();
    m_onValueChanged.Invoke(m_text);
}

void TextField::setFocused(bool focused) {
    m_focused = focused;
    Show();
}

void TextField::Update() {
    if (!m_focused) {
        return;
    }
    // Typing and backspace are worked out on a copy and applied once, so a frame raises at most
    // one event. Backspace comes after the typed text and so removes the newest character.
    std::string text = m_text;
    text += engine::Input::inputString();
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace)) {
        PopCharacter(text);
    }
    setText(std::move(text));
    // Checked after the text is stored, so characters typed in the same frame as enter are kept.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        setFocused(false);
    }
}

void TextField::OnDisable() {
    setFocused(false);
}

void TextField::Show() const {
    engine::ui::Text* label = m_label.get();
    if (label == nullptr) {
        return;
    }
    const bool empty = m_text.empty();
    label->setText((empty && !m_focused ? m_placeholder : m_text) + (m_focused ? "|" : ""));
    label->setColor(empty && !m_focused ? PLACEHOLDER_INK : TEXT_INK);
}

void TextField::Describe(nlohmann::json& out) const {
    out["text"] = m_text;
    out["focused"] = m_focused;
}
