#pragma once

#include "engine/core/Color.hpp"

#include <string>

namespace engine {

// A slot of skeleton data: a place in the draw order (its index, back to front) on a bone, holding one
// attachment at a time. `attachmentName` is the one it shows in the setup pose (empty: none).
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachmentName;
    Color color = Color::white();
};

} // namespace engine
