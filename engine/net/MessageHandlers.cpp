#include "engine/net/MessageHandlers.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {

void MessageHandlers::RegisterRaw(std::uint16_t id, std::string_view name, bool requireAuthentication,
                                  RawHandler handler) {
    const auto existing = m_handlers.find(id);
    ZET_ASSERT(existing == m_handlers.end() || existing->second.name == name,
               "Two message types hash to the same id; rename one of them");
    m_handlers.insert_or_assign(id, Entry{std::string(name), requireAuthentication, std::move(handler)});
}

void MessageHandlers::Drop(const NetworkConnection& connection, std::string_view why) const {
    Log::Error("[" + m_side + "] dropped a message from connection " +
               std::to_string(connection.connectionId()) + " (" + connection.address() +
               "): " + std::string(why));
}

void MessageHandlers::DispatchPacket(NetworkConnection& connection,
                                     std::span<const std::uint8_t> packet) const {
    NetReader reader(packet);
    while (!reader.AtEnd()) {
        const auto message = reader.ReadBlock();
        if (reader.Failed()) {
            Drop(connection, "bad packet framing, " + std::string(reader.FailureReason()));
            return;
        }
        DispatchMessage(connection, message);
    }
}

void MessageHandlers::DispatchMessage(NetworkConnection& connection,
                                      std::span<const std::uint8_t> message) const {
    NetReader reader(message);
    const std::uint16_t id = reader.ReadUInt16();
    if (reader.Failed()) {
        Drop(connection, "message shorter than its id");
        return;
    }
    const auto found = m_handlers.find(id);
    if (found == m_handlers.end()) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%04x", id);
        Drop(connection, std::string("unknown message id ") + hex);
        return;
    }
    // A copy: the handler may register or unregister handlers, itself included.
    const Entry entry = found->second;
    if (entry.requireAuthentication && !connection.isAuthenticated) {
        Drop(connection, entry.name + " from a connection that is not authenticated");
        return;
    }
    if (!entry.handler(connection, reader)) {
        const std::string reason = reader.Failed() ? std::string(reader.FailureReason()) : "trailing bytes";
        Drop(connection, "malformed " + entry.name + ", " + reason);
    }
}

} // namespace engine
