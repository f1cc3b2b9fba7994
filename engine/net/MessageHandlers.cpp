/*
 * Formats a message id as fixed-width hex for rejection texts.
 */
#include "engine/net/MessageHandlers.hpp"

#include <cstdio>

namespace engine::message_dispatch {

std::string UnknownIdText(std::uint16_t id) {
    // The longest text takes 7 bytes with its terminator.
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%04x", id);
    return hex;
}

} // namespace engine::message_dispatch
