#pragma once
// The names of the game's bus events. An event's name on the bus is its member's name, so
// `Events::OnSettingsUpdated` is raised and handled as "OnSettingsUpdated". Value 1 is unused.

#include <cstdint>
#include <string>

enum class Events : std::int32_t {
    ClientLocalOnPlayerDied = 0,
    ServerOnLevelEnded = 2,
    ClientOnCoinCollected = 3,
    ClientOnUIUpdated = 4,
    OnPlayerSkinSelected = 5,
    ClientOnAdsShowed = 6,
    OnSettingsUpdated = 7,
    ClientOnEnemyDied = 8,
    OnHelpActivated = 9,
    OnMapEditorSaveMap = 10,
    ClientOnShopChanged = 11,
    OnCoinValueChanged = 12,
};

// The member's name; a value that names no member gives its number in decimal.
std::string ToString(Events event);
