#include "engine/net/NetworkBehaviour.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/SyncVar.hpp"

namespace engine {
namespace {
NetworkConnection* g_commandSender = nullptr;
} // namespace

NetworkIdentity* NetworkBehaviour::netIdentity() const {
    return GetComponentInParent<NetworkIdentity>();
}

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

NetworkConnection* NetworkBehaviour::connectionToClient() const {
    const NetworkIdentity* identity = netIdentity();
    return identity != nullptr ? identity->connectionToClient() : nullptr;
}

NetworkConnection* NetworkBehaviour::CommandSender() {
    return g_commandSender;
}

NetworkBehaviour* NetworkBehaviour::Find(std::uint32_t netId, std::uint32_t componentIndex) {
    NetworkIdentity* identity = NetworkIdentity::Find(netId);
    if (identity == nullptr || componentIndex >= identity->behaviours().size()) {
        return nullptr;
    }
    return identity->behaviours()[componentIndex];
}

int NetworkBehaviour::AddSyncVar(SyncVarBase& value) {
    ZET_ASSERT(m_syncVars.size() < 64, "A networked behaviour may hold at most 64 replicated values");
    m_syncVars.push_back(&value);
    return static_cast<int>(m_syncVars.size()) - 1;
}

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
    std::uint64_t mask = ~std::uint64_t{0};
    if (!initialState) {
        mask = reader.ReadVarUInt();
        if (m_syncVars.size() < 64 && (mask >> m_syncVars.size()) != 0) {
            reader.Fail("change bit of a value that does not exist");
        }
    }
    std::vector<SyncVarBase*> received;
    for (std::size_t i = 0; i < m_syncVars.size() && !reader.Failed(); ++i) {
        if (((mask >> i) & 1) != 0 && m_syncVars[i]->ReadPending(reader)) {
            received.push_back(m_syncVars[i]);
        }
    }
    if (reader.Failed() || !reader.AtEnd()) {
        for (SyncVarBase* value : received) {
            value->DiscardPending();
        }
        return false;
    }
    for (SyncVarBase* value : received) {
        value->ApplyPending();
    }
    return true;
}

bool NetworkBehaviour::InvokeCommand(const RemoteCallInfo& call, NetReader& arguments,
                                     NetworkConnection* sender) {
    if (!NetworkServer::active()) {
        Log::Error("Command " + call.callName + " called on client.", *this);
        return true;
    }
    if (call.kind != RemoteCallKind::Command || !call.isInstance(*this)) {
        return false;
    }
    NetworkConnection* const previous = std::exchange(g_commandSender, sender);
    const bool ok = call.invoke(*this, arguments);
    g_commandSender = previous;
    return ok;
}

bool NetworkBehaviour::InvokeRpc(const RemoteCallInfo& call, NetReader& arguments) {
    if (!NetworkClient::active()) {
        Log::Error("RPC " + call.callName + " called on server.", *this);
        return true;
    }
    if (call.kind != RemoteCallKind::Rpc || !call.isInstance(*this)) {
        return false;
    }
    return call.invoke(*this, arguments);
}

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
    if (info->options.requiresOwnership && !identity->isOwned()) {
        Log::Warning(
            "Command " + info->callName + " called on " + gameObject().name() + " without authority.", *this);
        return;
    }
    CommandMessage message;
    message.netId = identity->netId();
    message.componentIndex = m_componentIndex;
    message.functionHash = call.hash;
    message.arguments.assign(arguments.begin(), arguments.end());
    client->Send(message, info->options.channel);
}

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
    RpcMessage message;
    message.netId = identity->netId();
    message.componentIndex = m_componentIndex;
    message.functionHash = call.hash;
    message.arguments.assign(arguments.begin(), arguments.end());
    NetworkServer::Get().SendToObservers(*identity, message, info->options.channel,
                                         info->options.includeOwner ? nullptr
                                                                    : identity->connectionToClient());
}

} // namespace engine
