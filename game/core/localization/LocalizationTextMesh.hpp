#pragma once
// Shows the text of its localization key on the world text mesh of its object, refreshed on every
// language change.

#include "game/core/localization/LocalizedText.hpp"
#include "game/core/localization/TextDisplay.hpp"

class LocalizationTextMesh final : public LocalizedText<MeshTextDisplay> {};
