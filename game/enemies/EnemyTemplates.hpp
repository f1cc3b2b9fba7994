#pragma once
// The object templates of the enemies and of what they fire. Every enemy is one networked object of
// the enemy layer made of the enemy pieces side by side, its origin at the centre of the tile it
// stands in (where a level puts a tile-carried object), so its feet are half a unit under it: a behaviour, a
// detector, a weapon, sensors and movement where it moves, an alert lamp its signal tints red while it sees a
// player, a wind-up (its body blinks and swells and a rising whine plays) before each shot that hurts, a
// health that a blast takes, with a puff when hit and a burst when it dies (counted once on every client).
//  - "Frog": hops along the floor turning at walls and deep ledges, leaps over low steps and at a
//    player it sees ahead; touching it hurts.
//  - "Runner": patrols, and charges straight ahead when a player is in front of it; touching it hurts.
//  - "HoverShooter": drifts above the floor on its pillow, settles, winds up and shoots a bullet at a
//    player it sees ahead.
//  - "Trap": a canister that springs when a player comes near and blows up a moment later.
//  - "Turret": looks along its barrel and shoots bullets at a player there.
//  - "ActiveTurret": turns its gun towards a player around it and fires a fast shell once it aims.
//  - "MissileLauncher": launches a slow homing missile at a player it sees around it.
//  - "LaserGate": two posts that draw a laser beam between them when a player crosses the line.
//  - "Laser": a beam between two posts that switches on and off on a fixed rhythm.
// And what they fire: "EnemyBullet", "Shell", "HomingMissile", "LaserBeam".

#include <array>
#include <string_view>

inline constexpr std::string_view FROG_TEMPLATE = "Frog";
inline constexpr std::string_view RUNNER_TEMPLATE = "Runner";
inline constexpr std::string_view HOVER_SHOOTER_TEMPLATE = "HoverShooter";
inline constexpr std::string_view TRAP_TEMPLATE = "Trap";
inline constexpr std::string_view TURRET_TEMPLATE = "Turret";
inline constexpr std::string_view ACTIVE_TURRET_TEMPLATE = "ActiveTurret";
inline constexpr std::string_view MISSILE_LAUNCHER_TEMPLATE = "MissileLauncher";
inline constexpr std::string_view LASER_GATE_TEMPLATE = "LaserGate";
inline constexpr std::string_view LASER_TEMPLATE = "Laser";

// Every enemy kind, in the order the playground shows them.
inline constexpr std::array<std::string_view, 9> ENEMY_TEMPLATES = {
    FROG_TEMPLATE,   RUNNER_TEMPLATE,        HOVER_SHOOTER_TEMPLATE,
    TRAP_TEMPLATE,   LASER_GATE_TEMPLATE,    LASER_TEMPLATE,
    TURRET_TEMPLATE, ACTIVE_TURRET_TEMPLATE, MISSILE_LAUNCHER_TEMPLATE};

// Registers the enemies' and their shots' templates with the engine's resources.
void RegisterEnemyTemplates();
