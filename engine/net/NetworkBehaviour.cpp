/*
 * Carries remote calls and replicated values between a behaviour and the network layer. Outgoing
 * calls are checked against the registry and the current role, packed with net id, component index
 * and call hash, then handed to the client or server. Incoming calls are checked for side, kind
 * and class, then run inside a CallScope that publishes sender and time through two file-level
 * variables. Replicated values are written by index under a change mask and read in two phases, so
 * that a malformed update changes none of them.
 */
#include "engine/net/NetworkBehaviour.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/SyncVar.hpp"

#include <optional>

namespace engine {
namespace {
ConnectionToClient* g_commandSender = nullptr;
// The time of the call whose body runs now; none outside call bodies.
std::optional<double> g_callTime;

// Sets the sender and time of a call for the length of its body.
class CallScope {
public:
    // Exchanging rather than assigning keeps the outer call's values, so scopes can nest and the
    // destructor restores what was there before. Copying is disabled because a second destructor
    // would restore them twice.
    CallScope(ConnectionToClient* sender, double time)
        : m_sender(std::exchange(g_commandSender, sender)), m_time(std::exchange(g_callTime, time)) {}
    ~CallScope() {
        g_commandSender = m_sender;
        g_callTime = m_time;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    ConnectionToClient* m_sender;
    std::optional<double> m_time;
};

NetCall MakeCall(const NetworkIdentity& identity, std::uint32_t componentIndex, const RemoteCall& call,
                 std::span<const std::uint8_t> arguments) {
    return NetCall{identity.netId(),
                   componentIndex,
                   call.hash,
                   NetworkBehaviour::callTime(),
                   {arguments.begin(), arguments.end()}};
}

} // namespace

// Looked up on each call and not cached, so the flag getters below follow the current parent
// hierarchy.
NetworkIdentity* NetworkBehaviour::netIdentity() const {
    return GetComponentInParent<NetworkIdentity>();
}

// 0 stands for no identity; the sending code also treats it as not spawned, and behaviour
// references use it for null.
std::uint32_t NetworkBehaviour::netId() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr ? identity->netId() : 0;
}

bool NetworkBehaviour::isServer() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isServer();
}

bool NetworkBehaviour::isClient() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isClient();
}

bool NetworkBehaviour::isLocalPlayer() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isLocalPlayer();
}

bool NetworkBehaviour::isOwned() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr && identity->isOwned();
}

ConnectionToClient* NetworkBehaviour::connectionToClient() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr ? identity->connectionToClient() : nullptr;
}

ConnectionToClient* NetworkBehaviour::commandSender() {
    return g_commandSender;
}

double NetworkBehaviour::callTime() {
    return g_callTime.value_or(Time::unscaledTimeAsDouble());
}

NetworkBehaviour* NetworkBehaviour::Find(std::uint32_t netId, std::uint32_t componentIndex) {
    NetworkIdentity* identity = NetworkIdentity::Find(netId);
    // The index may come straight from a message, so it is checked before use.
    if (identity == nullptr || componentIndex >= identity->behaviours().size()) {
        return nullptr;
    }
    return identity->behaviours()[componentIndex];
}

// The returned index is also the value's bit in the 64-bit change mask, hence the limit. Only the
// pointer is kept, so the value must live as long as the behaviour, and both peers must construct
// their values in the same order.
int NetworkBehaviour::AddSyncVar(SyncVarBase& value) {
    ZET_ASSERT(m_syncVars.size() < 64, "A networked behaviour may hold at most 64 replicated values");
    m_syncVars.push_back(&value);
    return static_cast<int>(m_syncVars.size()) - 1;
}

// With values 0 and 2 changed, a partial update writes the mask 5 and then those two values. The
// change bits are left set; clearing them is a separate call to ClearDirtyBits.
void NetworkBehaviour::OnSerialize(NetWriter& writer, bool initialState) const {
    if (!initialState) {
        writer.WriteVarUInt(m_dirtyBits);
    }
    for (std::size_t i = 0; i < m_syncVars.size(); ++i) {
        if (initialState || ((m_dirtyBits >> i) & 1) != 0) {
            m_syncVars[i]->Write(writer);
        }
    }
}

bool NetworkBehaviour::OnDeserialize(NetReader& reader, bool initialState) {
    // A full update carries no mask, so all ones makes the loop below read each value.
    std::uint64_t mask = ~std::uint64_t{0};
    if (!initialState) {
        mask = reader.ReadVarUInt();
        // With three values, a mask of 8 leaves 1 after the shift and is refused. The size test
        // comes first because shifting a 64-bit number by 64 is undefined; with 64 values each bit
        // is valid anyway.
        if (m_syncVars.size() < 64 && (mask >> m_syncVars.size()) != 0) {
            reader.Fail("change bit of a value that does not exist");
        }
    }
    std::vector<SyncVarBase*> received;
    for (std::size_t i = 0; i < m_syncVars.size() && !reader.hasFailed(); ++i) {
        // Values are only staged here. Those whose ReadPending returned true are remembered, so
        // the later apply or discard touches no others.
        if (((mask >> i) & 1) != 0 && m_syncVars[i]->ReadPending(reader)) {
            received.push_back(m_syncVars[i]);
        }
    }
    // Leftover bytes count as malformed too, so the reader must hold this behaviour's state and
    // nothing after it.
    if (reader.hasFailed() || !reader.isAtEnd()) {
        for (SyncVarBase* value : received) {
            value->DiscardPending();
        }
        return false;
    }
    // Applying starts only once the whole update has parsed, so no value changes while later ones
    // are still unread.
    for (SyncVarBase* value : received) {
        value->ApplyPending();
    }
    return true;
}

bool NetworkBehaviour::InvokeCommand(const RemoteCallInfo& call, NetReader& arguments,
                                     ConnectionToClient* sender, double time) {
    if (!NetworkServer::active()) {
        Log::Error("Command " + call.callName + " called on client.", *this);
        // True despite the error: false is kept for malformed or mismatched calls, and this one
        // was merely received on the wrong side.
        return true;
    }
    // The class check must come before invoke, which casts the behaviour to the registered class
    // without checking.
    if (call.kind != RemoteCallKind::Command || !call.isInstance(*this)) {
        return false;
    }
    // Must stay alive until invoke returns, since the body reads commandSender() and callTime()
    // through it.
    const CallScope scope(sender, time);
    return call.invoke(*this, arguments);
}

bool NetworkBehaviour::InvokeRpc(const RemoteCallInfo& call, NetReader& arguments, double time) {
    if (!NetworkClient::active()) {
        Log::Error("RPC " + call.callName + " called on server.", *this);
        return true;
    }
    if (call.kind != RemoteCallKind::Rpc || !call.isInstance(*this)) {
        return false;
    }
    // An rpc has no sending client, so commandSender() is nullptr in its body.
    const CallScope scope(nullptr, time);
    return call.invoke(*this, arguments);
}

// An unregistered call or one of the wrong kind is a programming error and asserts, while states
// that can occur in normal play only log a warning and drop the call.
void NetworkBehaviour::SendCommandBytes(const RemoteCall& call, std::span<const std::uint8_t> arguments) {
    const RemoteCallInfo* info = RemoteCallRegistry::Find(call.hash);
    ZET_ASSERT(info != nullptr && info->kind == RemoteCallKind::Command, "Send only registered commands");
    NetworkClient* client = NetworkClient::activeInstance();
    if (client == nullptr || !client->isReady()) {
        Log::Warning("Command " + info->callName + " not sent: the client is not connected and ready", *this);
        return;
    }
    const NetworkIdentity* identity = netIdentity();
    if (identity == nullptr || identity->netId() == 0) {
        Log::Warning("Command " + info->callName + " not sent: " + gameObject().name() + " is not spawned",
                     *this);
        return;
    }
    // This is the sender's own check, made before anything goes out; calls registered without the
    // ownership requirement skip it.
    if (info->options.requiresOwnership && !identity->isOwned()) {
        Log::Warning(
            "Command " + info->callName + " called on " + gameObject().name() + " without authority.", *this);
        return;
    }
    client->SendCall(MakeCall(*identity, m_componentIndex, call, arguments), info->options.channel);
}

// Needs both an active server and an identity spawned on it; otherwise the rpc is dropped with a
// warning, not queued.
void NetworkBehaviour::SendRpcBytes(const RemoteCall& call, std::span<const std::uint8_t> arguments) {
    const RemoteCallInfo* info = RemoteCallRegistry::Find(call.hash);
    ZET_ASSERT(info != nullptr && info->kind == RemoteCallKind::Rpc, "Send only registered rpcs");
    NetworkIdentity* identity = netIdentity();
    if (!NetworkServer::active() || identity == nullptr || !identity->isServer()) {
        Log::Warning("RPC " + info->callName + " not sent: " + gameObject().name() +
                         " is not spawned on an active server",
                     *this);
        return;
    }
    // The last argument is the owner's connection unless the call was registered with
    // includeOwner. For an object without an owner it is nullptr either way.
    NetworkServer::Get().SendToObservers(
        *identity, MakeCall(*identity, m_componentIndex, call, arguments), info->options.channel,
        info->options.includeOwner ? nullptr : identity->connectionToClient());
}

} // namespace engine
