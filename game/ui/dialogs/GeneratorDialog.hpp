#pragma once
// The start of an endless level: one button per complexity, 1 (gentle) to 10 (hardest). A choice
// closes the window, leaves the level number and complexity for the generator scene and asks the
// server for a generated level of that complexity with a fresh seed.

#include "game/ui/dialogs/Dialog.hpp"

#include <cstdint>

class GeneratorDialog : public Dialog {
public:
    static constexpr int MAX_COMPLEXITY = 10;
    // Seeds are drawn from [SEED_MIN, SEED_MAX).
    static constexpr std::int32_t SEED_MIN = -999999999;
    static constexpr std::int32_t SEED_MAX = 999999999;

    // Builds the window under `parent` (the window canvas).
    static GeneratorDialog& Build(engine::Transform& parent);

    void Begin(int complexity);
};
