#pragma once

#include <cstdint>

namespace Kelp::Audio {

// The category of a registered sound source; each category has its own volume.
enum class AudioType : std::int32_t { Sound = 0, Music = 1, UISound = 2 };

} // namespace Kelp::Audio
