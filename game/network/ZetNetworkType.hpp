#pragma once

#include <cstdint>

namespace Network {

// How this device plays: alone (a host that admits nobody else), hosting a second device, or joined
// to another device's host.
enum class ZetNetworkType : std::int32_t { Offline = 0, Host = 1, Client = 2 };

} // namespace Network
