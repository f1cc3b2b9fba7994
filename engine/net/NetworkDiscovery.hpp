#pragma once
// NetworkDiscovery: local-network discovery as a component of the network manager's object. A host
// advertises (answers discovery requests with its server id and address); a searching game sends
// requests while active discovery is switched on and raises OnServerFound for every answer, with the
// answer's address rewritten to the host's address as the packet showed it. The three virtual
// operations are where a game adds its own request and response handling.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/net/DiscoveryAdvertiser.hpp"
#include "engine/net/DiscoverySearcher.hpp"

#include <optional>
#include <string>

namespace engine {

class NetworkDiscovery : public Component {
public:
    DiscoverySettings m_settings;
    // When off, searching sends no requests (and so finds nothing).
    bool m_enableActiveDiscovery = true;

    // Random per server, chosen when the component is created.
    std::int64_t serverId() const { return m_serverId; }

    // False (logged) when the discovery port cannot be bound.
    bool AdvertiseServer();
    bool StartDiscovery();
    // Stops searching and advertising.
    void StopDiscovery();
    bool isAdvertising() const { return m_advertiser.isActive(); }
    bool isSearching() const { return m_searcher.isSearching(); }

    Event<const DiscoveryResponse&> OnServerFound;

    // Host side: the answer to a request from `endPoint`; none refuses to answer. The default answers
    // with this server's id and the network manager's server address.
    virtual std::optional<DiscoveryResponse> ProcessRequest(const DiscoveryRequest& request,
                                                            const std::string& endPoint);
    // Searching side: the request to send.
    virtual DiscoveryRequest GetRequest();
    // Searching side: puts the end point's address into the response's URI and raises OnServerFound.
    virtual void ProcessResponse(DiscoveryResponse response, const std::string& endPoint);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::int64_t m_serverId = 0;
    DiscoveryAdvertiser m_advertiser;
    DiscoverySearcher m_searcher;
};

} // namespace engine
