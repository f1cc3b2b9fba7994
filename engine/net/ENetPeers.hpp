#pragma once
// Small helpers shared by ENetServer and ENetClient: sending a packet, time-outs and throttling, and
// the text form of a peer's address. Kept out of the public headers so only the transports see ENet.
// Every packet goes unreliable on one ENet channel: the links above keep their own reliable stream,
// whose acknowledgements ride on their packets.

#include <enet/enet.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::enet_peers {

inline constexpr std::size_t CHANNEL_COUNT = 1;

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
