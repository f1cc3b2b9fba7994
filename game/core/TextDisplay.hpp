#pragma once
// The text displays the localization components drive on their object: a world text mesh, and a
// text widget of the screen-space UI. The UI module has no text widget yet, so an interface with
// what localization needs (its text and its colour) stands in for it until it does.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/TextMesh.hpp"

#include <string>

template <class Kind> class TextDisplay : public engine::Component {
public:
    virtual void setText(std::string text) = 0;
    virtual void setColor(engine::Color color) = 0;
};

// A text widget of the screen-space UI.
using UITextDisplay = TextDisplay<struct UITextKind>;
// A text mesh placed in the world.
using MeshTextDisplay = engine::TextMesh;
