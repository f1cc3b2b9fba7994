#pragma once
// The "Player" object template: a networked box body moved by its own peer and followed elsewhere,
// with the contact sensor, the movement state machine and the input of the owning device, and the
// feedback every peer shows: the skeletal character mirrored by facing, dust and air puffs, and
// footstep, landing, jump and slide sounds. Its settings are tuned for a 1-unit tile grid: a held
// jump rises about 3.5 tiles, a tapped one about 2, and wall jumps climb a shaft three tiles wide.

#include <string_view>

namespace engine {
class GameObject;
}

inline constexpr std::string_view PLAYER_TEMPLATE = "Player";

// Physics layers: the players' bodies, and the solid world they stand on and slide along. Players
// pass through each other.
inline constexpr int GROUND_LAYER = 8;
inline constexpr int PLAYER_LAYER = 9;

// Names the two layers ("Ground", "Player") and registers the template with the engine's resources.
void RegisterPlayerTemplate();
// Builds the player's components on `root`.
void BuildPlayer(engine::GameObject& root);
