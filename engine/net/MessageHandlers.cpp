#include "engine/net/MessageHandlers.hpp"

#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine::message_dispatch {

void LogDrop(std::string_view side, std::uint32_t connectionId, const std::string& address,
             std::string_view why) {
    Log::Error("[" + std::string(side) + "] dropped a message from connection " +
               std::to_string(connectionId) + " (" + address + "): " + std::string(why));
}

std::string UnknownIdText(std::uint16_t id) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%04x", id);
    return hex;
}

} // namespace engine::message_dispatch
