#pragma once
// MessageHandlers: the table of typed-message handlers of one side and the dispatcher that hands each
// received message to its handler, with the sender: the server's record of the client on the server
// (ConnectionToClient), the link to the server on a client (NetworkConnection). A message with an
// unknown id, malformed fields, trailing bytes, or from a sender that is not authenticated when its
// handler asks for that, is dropped with an error line.

#include "engine/core/Assert.hpp"
#include "engine/net/NetMessage.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine::message_dispatch {

// The error line of a dropped message: "[side] dropped a message from connection N (address): why".
void LogDrop(std::string_view side, std::uint32_t connectionId, const std::string& address,
             std::string_view why);
std::string UnknownIdText(std::uint16_t id);

} // namespace engine::message_dispatch

namespace engine {

template <class Sender> class MessageHandlers {
public:
    // `side` names the owner in error lines: "Server" or "Client".
    explicit MessageHandlers(std::string side) : m_side(std::move(side)) {}

    template <NetMessage T>
    void Register(std::function<void(Sender&, const T&)> handler, bool requireAuthentication = true) {
        const auto existing = m_handlers.find(MessageIdOf<T>());
        ZET_ASSERT(existing == m_handlers.end() || existing->second.name == T::NAME,
                   "Two message types hash to the same id; rename one of them");
        m_handlers.insert_or_assign(MessageIdOf<T>(),
                                    Entry{T::NAME, requireAuthentication,
                                          [handler = std::move(handler)](Sender& sender, NetReader& reader) {
                                              T message{};
                                              message.Deserialize(reader);
                                              if (reader.hasFailed() || !reader.isAtEnd()) {
                                                  return false;
                                              }
                                              handler(sender, message);
                                              return true;
                                          }});
    }
    template <NetMessage T> void Unregister() { m_handlers.erase(MessageIdOf<T>()); }
    void Clear() { m_handlers.clear(); }

    // One message (its 16-bit id and fields); false when it was dropped.
    bool DispatchMessage(Sender& sender, std::span<const std::uint8_t> message) const {
        NetReader reader(message);
        const std::uint16_t id = reader.ReadUInt16();
        if (reader.hasFailed()) {
            return Drop(sender, "message shorter than its id");
        }
        const auto found = m_handlers.find(id);
        if (found == m_handlers.end()) {
            return Drop(sender, "unknown message id " + message_dispatch::UnknownIdText(id));
        }
        // A copy: the handler may register or unregister handlers, itself included.
        const Entry entry = found->second;
        if (entry.requireAuthentication && !sender.isAuthenticated()) {
            return Drop(sender, entry.name + " from a connection that is not authenticated");
        }
        if (!entry.handler(sender, reader)) {
            const std::string reason =
                reader.hasFailed() ? std::string(reader.failureReason()) : "trailing bytes";
            return Drop(sender, "malformed " + entry.name + ", " + reason);
        }
        return true;
    }

private:
    // Returns false when the message's fields are malformed.
    using RawHandler = std::function<bool(Sender&, NetReader&)>;
    struct Entry {
        std::string name;
        bool requireAuthentication;
        RawHandler handler;
    };

    bool Drop(const Sender& sender, std::string_view why) const {
        message_dispatch::LogDrop(m_side, sender.connectionId(), sender.address(), why);
        return false;
    }

    std::string m_side;
    std::map<std::uint16_t, Entry> m_handlers;
};

} // namespace engine
