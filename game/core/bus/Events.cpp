/*
 * Spells out the string under which the bus files each event's handlers. A new member needs its
 * own case here, or it travels under its number instead of its name.
 */
#include "game/core/bus/Events.hpp"

std::string ToString(Events event) {
    switch (event) {
    case Events::ClientLocalOnPlayerDied:
        return "ClientLocalOnPlayerDied";
    case Events::ServerOnLevelEnded:
        return "ServerOnLevelEnded";
    case Events::ClientOnCoinCollected:
        return "ClientOnCoinCollected";
    case Events::ClientOnUIUpdated:
        return "ClientOnUIUpdated";
    case Events::OnPlayerSkinSelected:
        return "OnPlayerSkinSelected";
    case Events::ClientOnAdsShowed:
        return "ClientOnAdsShowed";
    case Events::OnSettingsUpdated:
        return "OnSettingsUpdated";
    case Events::ClientOnEnemyDied:
        return "ClientOnEnemyDied";
    case Events::OnHelpActivated:
        return "OnHelpActivated";
    case Events::OnMapEditorSaveMap:
        return "OnMapEditorSaveMap";
    case Events::ClientOnShopChanged:
        return "ClientOnShopChanged";
    case Events::OnCoinValueChanged:
        return "OnCoinValueChanged";
    }
    // Shared by all values without a case: 1, which no member has, gives "1", and 13 gives "13".
    return std::to_string(static_cast<std::int32_t>(event));
}
