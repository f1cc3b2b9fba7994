#pragma once
// A text display that remembers what it was given, for the localization tests.

#include "game/core/TextDisplay.hpp"

#include <optional>
#include <string>
#include <vector>

template <class Kind> class RecordingTextDisplay final : public TextDisplay<Kind> {
public:
    void setText(std::string text) override { texts.push_back(std::move(text)); }
    void setColor(engine::Color value) override { color = value; }

    std::vector<std::string> texts;
    std::optional<engine::Color> color;
};

using RecordingUIText = RecordingTextDisplay<UITextKind>;
