/*
 * Turns the choice of a catalogue level into one message, with map text taking precedence over the
 * id.
 */
#include "game/network/LoadRequests.hpp"

#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"

bool LoadRequests::Level(const LevelItemData& level) {
    if (level.m_mapAsset) {
        return ServerRequest::Send(LoadLevelAssetMessage{level.m_mapAsset->text});
    }
    return ServerRequest::Send(LoadLevelMessage{level.m_id});
}
