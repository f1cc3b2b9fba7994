#pragma once
// Small helpers shared by ENetServer and ENetClient: sending on our two channels, time-outs, and the
// text form of a peer's address. Kept out of the public headers so only the transports see ENet.

#include "engine/net/NetMessage.hpp"

#include <enet/enet.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine::enet_peers {

bool Send(ENetPeer* peer, NetChannel channel, std::span<const std::uint8_t> bytes);
// A peer that stays silent for timeoutMs milliseconds is dropped with a disconnect event.
void ApplyTimeout(ENetPeer* peer, std::uint32_t timeoutMs);
std::string AddressText(const ENetAddress& address);
// Resolves a host name or dotted address; none when it cannot be resolved.
std::optional<ENetAddress> Resolve(const std::string& host, std::uint16_t port);
// The packet's bytes as an owned copy; the packet is destroyed.
std::vector<std::uint8_t> TakePacket(ENetPacket* packet);

} // namespace engine::enet_peers
