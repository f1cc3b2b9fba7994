#pragma once
// What the localization components need from a text display on their object: its text and its
// colour. The engine has no UI text widget or world text mesh component yet; until it does, these
// two interfaces stand in for them, and the localization components find them as their companions.
// When the widgets arrive, the two aliases below name them instead.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"

#include <string>

template <class Kind> class TextDisplay : public engine::Component {
public:
    virtual void setText(std::string text) = 0;
    virtual void setColor(engine::Color color) = 0;
};

// A text widget of the screen-space UI.
using UITextDisplay = TextDisplay<struct UITextKind>;
// A text mesh placed in the world.
using MeshTextDisplay = TextDisplay<struct MeshTextKind>;
