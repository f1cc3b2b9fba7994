#pragma once
// The server's half of acknowledged messages: it sends a message under a fresh 128-bit identifier to
// one client or to every connection and hands back a task that ends with true once that client has
// answered with a `ConfirmMessage` of the same identifier, or with false when `timeout` of game time
// went by first (checked once a frame; a paused game does not run out of time). A send to every
// connection, the host's own client included, ends true only when every one of them answered in time.
//
// An identifier stays in the table from its send until its acknowledgment: an answer that comes after
// the time-out still removes it (its task has long ended with false). An answer with an identifier the
// server never issued changes nothing. It sits on the network context object with its client half,
// `ZetClientMessaging`.

#include "engine/core/Task.hpp"
#include "engine/net/ConnectionToClient.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "game/core/bus/TimeSpan.hpp"
#include "game/network/IConfirmable.hpp"

#include <concepts>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct ConfirmMessage;

namespace Network {

class ZetServerMessaging final : public engine::NetworkBehaviour {
public:
    template <class TMessage>
    requires std::derived_from<TMessage, IConfirmable> && engine::NetMessage<TMessage> engine::Task<bool>
    SendMessageToClientAndWaitForAcknowledgment(engine::ConnectionToClient& conn, TMessage message,
                                                TimeSpan timeout) {
        if (!ServerIsActive()) {
            return engine::FromResult(false);
        }
        auto [id, task] = Expect(timeout);
        message.SetMessageId(id);
        conn.Send(message, engine::NetChannel::Reliable);
        return task;
    }

    template <class TMessage>
    requires std::derived_from<TMessage, IConfirmable> && engine::NetMessage<TMessage> engine::Task<bool>
    SendMessageToAllAndWaitForAcknowledgment(const TMessage& message, TimeSpan timeout) {
        if (!ServerIsActive()) {
            return engine::FromResult(false);
        }
        std::vector<engine::Task<bool>> sends;
        for (engine::ConnectionToClient* const connection : Connections()) {
            sends.push_back(SendMessageToClientAndWaitForAcknowledgment(*connection, message, timeout));
        }
        return AllTrue(sends);
    }

    void OnClientAcknowledged(engine::ConnectionToClient& conn, const ConfirmMessage& msg);

    // Identifiers sent and not yet acknowledged, timed out ones included.
    std::size_t pendingCount() const { return m_responseTasks.size(); }

    void OnStartServer() override;
    void OnStopServer() override;
    void Update() override;

private:
    struct Pending {
        engine::TaskSource<bool> completion;
        double deadline = 0.0; // game time, seconds
        std::uint64_t order = 0;
    };

    // Logs the reason when there is no active server.
    static bool ServerIsActive();
    // The server's connections in the order of its connection table.
    static std::vector<engine::ConnectionToClient*> Connections();
    static engine::Task<bool> AllTrue(const std::vector<engine::Task<bool>>& sends);
    // A fresh identifier and the task its acknowledgment or its time-out ends.
    std::pair<engine::NetGuid, engine::Task<bool>> Expect(TimeSpan timeout);

    std::map<engine::NetGuid, Pending> m_responseTasks;
    std::uint64_t m_sent = 0;
};

} // namespace Network
