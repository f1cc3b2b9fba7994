#pragma once
// Shows the text of its localization key on the UI text of its object, refreshed on every language
// change.

#include "game/core/localization/LocalizedText.hpp"
#include "game/core/localization/TextDisplay.hpp"

class LocalizationText final : public LocalizedText<UITextDisplay> {};
