#pragma once
// Small helpers shared by ENetServer and ENetClient: sending a packet, time-outs and throttling, and
// the text form of a peer's address. Kept out of the public headers so only the transports see ENet.
// Every packet goes unreliable on one ENet channel: the links above keep their own reliable stream,
// whose acknowledgements ride on their packets.

#include <enet/enet.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::enet_peers {

inline constexpr std::size_t CHANNEL_COUNT = 1;
// No packet of ours comes near this; ENet drops longer ones instead of gathering their fragments.
inline constexpr std::size_t MAX_PACKET = 64 * 1024;

// A host made for our links: one channel, and packets no longer than MAX_PACKET.
ENetHost* CreateHost(const ENetAddress* address, std::size_t peerCount);
// Services `host` until nothing waits on its socket, handing every event to `handle`. A datagram ENet
// cannot read (one longer than its buffer) is dropped and the reading goes on, so a flood of them
// never leaves the peers' packets waiting behind it. Bounded, so a socket that keeps failing cannot
// hold the frame.
void ServiceAll(ENetHost* host, const std::function<void(ENetEvent&)>& handle);

bool Send(ENetPeer* peer, std::span<const std::uint8_t> bytes);
// A peer that stays silent for timeoutMs milliseconds is dropped with a disconnect event.
void ApplyTimeout(ENetPeer* peer, std::uint32_t timeoutMs);
// A connected peer's packets are never dropped to throttle the link.
void NeverThrottle(ENetPeer* peer);
std::string AddressText(const ENetAddress& address);
// Resolves a host name or dotted address; none when it cannot be resolved.
std::optional<ENetAddress> Resolve(const std::string& host, std::uint16_t port);
// The packet's bytes as an owned copy; the packet is destroyed.
std::vector<std::uint8_t> TakePacket(ENetPacket* packet);

} // namespace engine::enet_peers
