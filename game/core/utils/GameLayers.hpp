#pragma once
// The game's physics layers, one place for every module: the solid world, the players, the loose
// items the hands pick up, and the enemies (what a mine hunts once a player has carried it).
// `NameGameLayers` gives them their names ("Ground", "Player", "Item", "Enemy").

inline constexpr int GROUND_LAYER = 8;
inline constexpr int PLAYER_LAYER = 9;
inline constexpr int ITEM_LAYER = 10;
inline constexpr int ENEMY_LAYER = 11;

// Names the layers and sets which of them touch: players pass through each other and through items,
// which they carry rather than push; enemies and their shots pass through each other, so a bullet
// or a leap never hurts another enemy.
void NameGameLayers();
