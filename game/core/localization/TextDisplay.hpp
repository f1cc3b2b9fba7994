#pragma once
// The text displays the localization components drive on their object: a text widget of the
// screen-space UI, and a text mesh placed in the world. Both take a text and a colour.

#include "engine/render/TextMesh.hpp"
#include "engine/ui/Text.hpp"

using UITextDisplay = engine::ui::Text;
using MeshTextDisplay = engine::TextMesh;
