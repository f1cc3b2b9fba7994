#pragma once
// LocalConnection: the in-process link between the host's server and its own client. What one end
// sends is queued, already serialised exactly as it would be for a remote peer, and handed to the
// other end when the link is next told to deliver, which the networking system does at every phase
// of the frame (after each physics step, before and after Update, when sending). So the host's
// client gets the host's calls within the frame they were made, and takes the same paths as any
// other client. Both ends share one queue, so everything arrives in the order it was sent, and a
// delivery never runs inside another.

#include "engine/net/NetworkConnection.hpp"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class LocalConnection final : public NetworkConnection {
public:
    // The server's end and the client's end of one link.
    static std::pair<std::unique_ptr<LocalConnection>, std::unique_ptr<LocalConnection>> CreatePair();
    ~LocalConnection() override;

    std::string address() const override { return "local"; }
    bool isLocal() const override { return true; }
    void SendMessage(std::span<const std::uint8_t> message, NetChannel channel) override;
    void SendCall(const NetCall& call, NetChannel channel) override;
    void DeliverPending() override;
    // Closes both ends; what was sent before still arrives.
    void Disconnect(DisconnectReason reason) override;
    bool isOpen() const override { return !m_state->closed; }
    DisconnectReason closeReason() const override { return m_state->reason; }

private:
    struct Item {
        // The end it goes to: 0 the server's, 1 the client's.
        int to;
        bool isCall;
        std::vector<std::uint8_t> message;
        NetCall call;
    };
    struct SharedState {
        std::deque<Item> queue;
        LocalConnection* ends[2] = {nullptr, nullptr};
        bool delivering = false;
        bool closed = false;
        DisconnectReason reason = DisconnectReason::Closed;
    };
    LocalConnection(std::shared_ptr<SharedState> state, int end);
    void Queue(Item item);

    std::shared_ptr<SharedState> m_state;
    int m_end;
};

} // namespace engine
