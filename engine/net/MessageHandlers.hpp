#pragma once
// MessageHandlers: the table of typed-message handlers of one side (server or client) and the
// dispatcher that unpacks a received packet and hands each message to its handler. A message with an
// unknown id, malformed fields, trailing bytes, or from a connection that is not authenticated when
// its handler asks for that, is dropped with an error line; the rest of the packet still counts,
// except after a framing error, where nothing after it can be trusted.

#include "engine/net/NetMessage.hpp"
#include "engine/net/NetworkConnection.hpp"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class MessageHandlers {
public:
    // `side` names the owner in error lines: "Server" or "Client".
    explicit MessageHandlers(std::string side) : m_side(std::move(side)) {}

    template <NetMessage T>
    void Register(std::function<void(NetworkConnection&, const T&)> handler,
                  bool requireAuthentication = true) {
        RegisterRaw(MessageIdOf<T>(), T::NAME, requireAuthentication,
                    [handler = std::move(handler)](NetworkConnection& connection, NetReader& reader) {
                        T message{};
                        message.Deserialize(reader);
                        if (reader.Failed() || !reader.AtEnd()) {
                            return false;
                        }
                        handler(connection, message);
                        return true;
                    });
    }
    template <NetMessage T> void Unregister() { m_handlers.erase(MessageIdOf<T>()); }
    template <NetMessage T> bool Has() const { return m_handlers.contains(MessageIdOf<T>()); }
    void Clear() { m_handlers.clear(); }

    void DispatchPacket(NetworkConnection& connection, std::span<const std::uint8_t> packet) const;

private:
    // Returns false when the message's fields are malformed.
    using RawHandler = std::function<bool(NetworkConnection&, NetReader&)>;
    struct Entry {
        std::string name;
        bool requireAuthentication;
        RawHandler handler;
    };

    void RegisterRaw(std::uint16_t id, std::string_view name, bool requireAuthentication, RawHandler handler);
    void DispatchMessage(NetworkConnection& connection, std::span<const std::uint8_t> message) const;
    void Drop(const NetworkConnection& connection, std::string_view why) const;

    std::string m_side;
    std::map<std::uint16_t, Entry> m_handlers;
};

} // namespace engine
