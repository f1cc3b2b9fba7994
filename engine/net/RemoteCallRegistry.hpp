#pragma once
// RemoteCallRegistry: every Cmd (client to server) and Rpc (server to clients) call of every
// networked class, registered once per class under its name. A call travels as a 32-bit hash of
// "Class::Name"; the registry turns the hash back into the call, checks that the target component
// really is of the registered class (so a peer cannot aim one class's call at another's
// component), and invokes it with its decoded arguments.

#include "engine/net/NetMessage.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class NetworkBehaviour;

enum class RemoteCallKind { Command, Rpc };

struct RemoteCallOptions {
    // Commands only: the sender must own the object. Calls declared free of it set this to false.
    bool requiresOwnership = true;
    NetChannel channel = NetChannel::Reliable;
    // Rpcs only: false leaves out the owning client (for state that client produced itself).
    bool includeOwner = true;
    // Rpcs only: on an object whose motion this peer shows a buffer's time late (a following transform
    // synchroniser), the call runs when the motion of the moment it was made is shown, so a state
    // change lands where the object was then. False runs it on arrival.
    bool onTimeline = true;
};

struct RemoteCallInfo {
    RemoteCallKind kind = RemoteCallKind::Command;
    std::string className;
    std::string callName;
    RemoteCallOptions options;
    std::function<bool(const NetworkBehaviour&)> isInstance;
    // Decodes the arguments and runs the call; false when the arguments are malformed.
    std::function<bool(NetworkBehaviour&, NetReader&)> invoke;
};

// What a class keeps to send one of its registered calls.
struct RemoteCall {
    std::uint32_t hash = 0;
};

class RemoteCallRegistry {
public:
    static std::uint32_t HashOf(std::string_view className, std::string_view callName);
    // Asserts when two calls hash alike; registering the same call again replaces it.
    static RemoteCall Register(RemoteCallInfo info);
    static const RemoteCallInfo* Find(std::uint32_t hash);
};

} // namespace engine
