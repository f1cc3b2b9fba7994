#pragma once
// NetCall: one remote call as a link carries it: the networked behaviour it is aimed at (its object's
// net id and its component index), the registered call (its hash), the encoded arguments, and when it
// was made, in seconds of real time on the clock of the process holding the record (a link converts
// the sender's clock to the receiver's as the call arrives).

#include <cstdint>
#include <vector>

namespace engine {

struct NetCall {
    std::uint32_t netId = 0;
    std::uint32_t componentIndex = 0;
    std::uint32_t functionHash = 0;
    double time = 0.0;
    std::vector<std::uint8_t> arguments;
};

} // namespace engine
