#pragma once
// The "Player" object template: a networked box body moved by its own peer and followed elsewhere,
// with the contact sensor, the movement state machine and the input of the owning device, and the
// feedback every peer shows: the skeletal character mirrored by facing, dust and air puffs, and
// footstep, landing, jump and slide sounds. Its settings are tuned for a 1-unit tile grid: a held
// jump rises about 3.5 tiles, a tapped one about 2, and wall jumps climb a shaft three tiles wide.

#include "game/core/utils/GameLayers.hpp"

#include <string_view>

namespace engine {
class GameObject;
}

inline constexpr std::string_view PLAYER_TEMPLATE = "Player";

// Names the game's layers and registers the template with the engine's resources.
void RegisterPlayerTemplate();
// Builds the player's components on `root`.
void BuildPlayer(engine::GameObject& root);
