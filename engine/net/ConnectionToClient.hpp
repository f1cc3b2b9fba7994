#pragma once
// ConnectionToClient: the server's record of one client. It owns the link to that client and keeps
// what the server knows about it: whether it is ready for objects (it has the server's scene), its
// player object, the objects it owns and the objects it has been sent, so that it never gets a call
// for an object it lacks. The server makes one for every accepted link and drops it when the client
// leaves; everyone else holds it by reference for as long as the client is connected. Error lines
// about the client go through its PeerErrorLog, a few a second; a client that sends more than a few
// malformed messages is disconnected, its link closed with the reason.

#include "engine/core/Ref.hpp"
#include "engine/net/NetworkConnection.hpp"
#include "engine/net/PeerErrorLog.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace engine {

class NetworkIdentity;

class ConnectionToClient {
public:
    explicit ConnectionToClient(std::unique_ptr<NetworkConnection> link);
    ~ConnectionToClient();
    ConnectionToClient(const ConnectionToClient&) = delete;
    ConnectionToClient& operator=(const ConnectionToClient&) = delete;

    std::uint32_t connectionId() const { return m_link->connectionId(); }
    // "ip:port" of the client, or "local" for the host's own client.
    std::string address() const { return m_link->address(); }
    bool isLocal() const { return m_link->isLocal(); }
    bool isAuthenticated() const { return m_link->isAuthenticated(); }
    NetworkConnection& link() const { return *m_link; }

    template <NetMessage T> void Send(const T& message, NetChannel channel = NetChannel::Reliable) {
        m_link->Send(message, channel);
    }
    // Ends the link; the client is told the reason.
    void Disconnect(DisconnectReason reason) { m_link->Disconnect(reason); }

    // Malformed messages a client may send; one more and it is disconnected.
    static constexpr int MAX_MALFORMED = 8;
    // Something the client sent could not be read or is never allowed: the line is logged, and the
    // message counted against the client.
    void Reject(const std::string& line);
    // A message the dispatcher dropped, and why.
    void RejectMessage(const std::string& why);
    // An error line about the client that does not count against it (it may be a race, not a fault).
    void LogError(const std::string& line);
    // Writes what the error log held back once its second is over; called every frame.
    void FlushErrors();
    int malformedCount() const { return m_malformed; }

    // The client has loaded the server's scene and is sent its objects.
    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }
    // The player object of this client, if any.
    NetworkIdentity* identity() const;
    void setIdentity(NetworkIdentity* identity);

    // Net ids of the objects this client owns.
    const std::set<std::uint32_t>& owned() const { return m_owned; }
    void AddOwned(std::uint32_t netId) { m_owned.insert(netId); }
    void RemoveOwned(std::uint32_t netId) { m_owned.erase(netId); }
    // Net ids of the objects this client has been sent.
    bool isObserving(std::uint32_t netId) const { return m_observing.contains(netId); }
    void AddObserved(std::uint32_t netId) { m_observing.insert(netId); }
    // False when the client did not have the object.
    bool RemoveObserved(std::uint32_t netId) { return m_observing.erase(netId) != 0; }
    void ClearObserved() { m_observing.clear(); }

private:
    std::unique_ptr<NetworkConnection> m_link;
    PeerErrorLog m_errors;
    int m_malformed = 0;
    bool m_ready = false;
    Ref<NetworkIdentity> m_identity;
    std::set<std::uint32_t> m_owned;
    std::set<std::uint32_t> m_observing;
};

} // namespace engine
