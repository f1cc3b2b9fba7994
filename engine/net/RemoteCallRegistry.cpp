/*
 * Holds one table for the whole process, keyed by the hash that both ends must compute alike from
 * the two names.
 */
#include "engine/net/RemoteCallRegistry.hpp"

#include "engine/core/Assert.hpp"

#include <map>

namespace engine {
namespace {

// Built on first use, so a Register that runs during static initialisation finds the table ready.
std::map<std::uint32_t, RemoteCallInfo>& Calls() {
    static std::map<std::uint32_t, RemoteCallInfo> calls;
    return calls;
}

} // namespace

// 32-bit FNV-1a: xor first, then multiply, wrapping at 32 bits. Changing the order, the separator
// or a name changes the hash sent.
std::uint32_t RemoteCallRegistry::HashOf(std::string_view className, std::string_view callName) {
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
    };
    mix(className);
    mix("::");
    mix(callName);
    return hash;
}

RemoteCall RemoteCallRegistry::Register(RemoteCallInfo info) {
    const std::uint32_t hash = HashOf(info.className, info.callName);
    const auto existing = Calls().find(hash);
    ZET_ASSERT(existing == Calls().end() || (existing->second.className == info.className &&
                                             existing->second.callName == info.callName),
               "Two remote calls hash alike; rename one of them");
    Calls().insert_or_assign(hash, std::move(info));
    return RemoteCall{hash};
}

// Map entries do not move, so the pointer stays valid while other calls are registered.
const RemoteCallInfo* RemoteCallRegistry::Find(std::uint32_t hash) {
    const auto found = Calls().find(hash);
    return found == Calls().end() ? nullptr : &found->second;
}

} // namespace engine
