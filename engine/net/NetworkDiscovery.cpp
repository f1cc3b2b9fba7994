/*
 * Answers discovery requests and collects answers to its own, both driven by Update(), which has
 * to keep running for either to progress. Each answer passes through ProcessResponse(), which
 * corrects its address and raises OnServerFound.
 */
#include "engine/net/NetworkDiscovery.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/ServerUri.hpp"

#include <random>

namespace engine {

void NetworkDiscovery::Awake() {
    // Not from the game's random stream: drawing here would shift every later game draw.
    std::random_device device;
    // Two draws fill the upper and lower 32 bits: 1 and 2 would give 4294967298. The unsigned cast
    // comes first so that the shift has 64 bits to work in.
    m_serverId = static_cast<std::int64_t>((static_cast<std::uint64_t>(device()) << 32) | device());
}

void NetworkDiscovery::OnDestroy() {
    StopDiscovery();
}

bool NetworkDiscovery::AdvertiseServer() {
    const bool ok =
        m_advertiser.Start(m_settings, [this](const DiscoveryRequest& request, const std::string& from) {
            return ProcessRequest(request, from);
        });
    if (!ok) {
        Log::Error("Discovery cannot listen on port " + std::to_string(m_settings.port), *this);
    }
    return ok;
}

bool NetworkDiscovery::StartDiscovery() {
    if (!m_enableActiveDiscovery) {
        return false;
    }
    const bool ok = m_searcher.Start(m_settings, GetRequest(), Time::unscaledTimeAsDouble());
    if (!ok) {
        Log::Error("Discovery cannot open its search socket", *this);
    }
    return ok;
}

void NetworkDiscovery::StopDiscovery() {
    m_searcher.Stop();
    m_advertiser.Stop();
}

std::optional<DiscoveryResponse> NetworkDiscovery::ProcessRequest(const DiscoveryRequest&,
                                                                  const std::string&) {
    // Without a network manager there is no address to offer, so the request gets no answer.
    const NetworkManager* manager = NetworkManager::singleton();
    if (manager == nullptr) {
        return std::nullopt;
    }
    return DiscoveryResponse{m_serverId, manager->serverUri(), {}};
}

DiscoveryRequest NetworkDiscovery::GetRequest() {
    return {};
}

void NetworkDiscovery::ProcessResponse(DiscoveryResponse response, const std::string& endPoint) {
    response.endPoint = endPoint;
    auto uri = ServerUri::Parse(response.uri);
    if (!uri) {
        Log::Warning("Discovery answer with a bad address ignored: " + response.uri, *this);
        return;
    }
    // Only the host is replaced; the advertised port stays. An end point "hostA:5000" with an
    // advertised port 7777 gives hostA and 7777. Searching for the last colon keeps colons inside
    // the host part.
    uri->host = endPoint.substr(0, endPoint.rfind(':'));
    response.uri = uri->ToString();
    OnServerFound.Invoke(response);
}

void NetworkDiscovery::Update() {
    const double now = Time::unscaledTimeAsDouble();
    m_advertiser.Service(now);
    for (DiscoveryResponse& response : m_searcher.Service(now)) {
        // Copied first, because the response holding this string is moved from in the call.
        const std::string endPoint = response.endPoint;
        ProcessResponse(std::move(response), endPoint);
    }
}

} // namespace engine
