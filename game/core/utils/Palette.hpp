#pragma once
// The colours of the game's palette that code paints with directly (camera backgrounds, flat
// shapes); the whole palette with the role of each colour is in assets/art/README.md.

#include "engine/core/Color.hpp"

namespace Palette {

// The sky's zenith, #7ec8f0: every level camera clears to it, behind the horizon gradient.
inline constexpr engine::Color SKY{0.494f, 0.784f, 0.941f, 1.0f};

} // namespace Palette
