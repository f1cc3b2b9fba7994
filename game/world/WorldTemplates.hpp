#pragma once
// The object templates of the world objects, each a networked item with a rigid body that the
// hands can carry, or a hazard:
//  - "Crate": a wooden crate (a basic item), carried and put down;
//  - "Ball": a bouncy ball (a throwable item), thrown the way its carrier faces;
//  - "Bomb": thrown like the ball, which lights it: its fuse flashes and hisses, and two seconds later
//    it blows up, shaking the camera, hurting what stands close and no wall shields, pushing what is
//    near away, in smoke and sparks and with the explosion sound;
//  - "Mine": waits with its light on for a player to come near and then blows up a second later,
//    unless the player picks it up in time, which makes it friendly for good;
//  - "Spikes": a row of spikes on the floor, one tile wide, that kill a player walking into them.

#include <string_view>

inline constexpr std::string_view CRATE_TEMPLATE = "Crate";
inline constexpr std::string_view BALL_TEMPLATE = "Ball";
inline constexpr std::string_view BOMB_TEMPLATE = "Bomb";
inline constexpr std::string_view MINE_TEMPLATE = "Mine";
inline constexpr std::string_view SPIKES_TEMPLATE = "Spikes";

// What the spikes take from a health: enough for a player's whole life.
inline constexpr int SPIKES_DAMAGE = 3;

// Names the game's layers and registers the five templates with the engine's resources.
void RegisterWorldTemplates();
