#pragma once
// MessageHandlers: the table of typed-message handlers of one side and the dispatcher that hands each
// received message to its handler, with the sender: the server's record of the client on the server
// (ConnectionToClient), the link to the server on a client (NetworkConnection). A message with an
// unknown id, malformed fields, trailing bytes, or from a sender that is not authenticated when its
// handler asks for that, is dropped and handed to the owner's reject function with the reason.

#include "engine/core/Assert.hpp"
#include "engine/net/NetMessage.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine::message_dispatch {

// "0x1234".
std::string UnknownIdText(std::uint16_t id);

} // namespace engine::message_dispatch

namespace engine {

template <class Sender> class MessageHandlers {
public:
    // Told of every dropped message and why, to log it and hold it against the sender.
    using Reject = std::function<void(Sender&, const std::string& why)>;

    explicit MessageHandlers(Reject reject) : m_reject(std::move(reject)) {}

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

    bool Drop(Sender& sender, const std::string& why) const {
        m_reject(sender, why);
        return false;
    }

    Reject m_reject;
    std::map<std::uint16_t, Entry> m_handlers;
};

} // namespace engine
