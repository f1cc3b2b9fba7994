#pragma once
// NetworkBehaviour: the base of every component that takes part in networking. It knows its object's
// NetworkIdentity (net id, server / client / owner / local-player flags), receives the start and
// stop notifications of both sides, owns the object's replicated values (SyncVar members, numbered
// in declaration order: the first is change bit 1, the next bit 2, ...) and sends its remote calls.
//
// Remote calls are registered once per class, at namespace scope in the class's source file:
//
//     const engine::RemoteCall Door::s_cmdOpen = RegisterCommand<Door>("CmdOpen", &Door::ServerOpen);
//     const engine::RemoteCall Door::s_rpcOpened = RegisterRpc<Door>("RpcOpened", &Door::ClientOpened);
//     void Door::CmdOpen(int32_t side) { SendCommand(s_cmdOpen, side); }
//
// A command runs its body on the server (for the owner only, unless registered free of ownership);
// an rpc runs its body on every client that has the object, the host's own client included.
// Arguments use the NetWrite / NetRead encoding of their types; a pointer to a networked behaviour
// travels as its object's net id and its component index.

#include "engine/core/Component.hpp"
#include "engine/net/NetSerialization.hpp"
#include "engine/net/RemoteCallRegistry.hpp"

#include "engine/core/TypeName.hpp"

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

class ConnectionToClient;
class NetworkIdentity;
class SyncVarBase;

class NetworkBehaviour : public Component {
public:
    // The identity on this object or its nearest ancestor; nullptr when there is none.
    NetworkIdentity* netIdentity() const;
    std::uint32_t netId() const;
    bool isServer() const;
    bool isClient() const;
    bool isLocalPlayer() const;
    bool isOwned() const;
    // Server side: the client that owns the object, or nullptr.
    ConnectionToClient* connectionToClient() const;
    // Position among the networked behaviours of the identity's object.
    std::uint32_t componentIndex() const { return m_componentIndex; }

    // The connection whose command is running now (nullptr outside a command body).
    static ConnectionToClient* commandSender();
    // When the remote call running now was made, in seconds of real time on this process's clock; now
    // outside a call body. An rpc sent from a command body is stamped with the command's time.
    static double callTime();
    // A networked behaviour by net id and component index, on this process's server or client.
    static NetworkBehaviour* Find(std::uint32_t netId, std::uint32_t componentIndex);

    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    virtual void OnStartLocalPlayer() {}
    virtual void OnStopLocalPlayer() {}
    virtual void OnStartAuthority() {}
    virtual void OnStopAuthority() {}

    // Replicated state. A full update writes every value in order; a partial one writes the change
    // bits (variable-length) and then the changed values in order. Override to add more state.
    virtual void OnSerialize(NetWriter& writer, bool initialState) const;
    // False when the state is malformed; nothing is changed then.
    virtual bool OnDeserialize(NetReader& reader, bool initialState);
    std::uint64_t dirtyBits() const { return m_dirtyBits; }
    void ClearDirtyBits() { m_dirtyBits = 0; }

    // How far behind this peer shows the object's motion (seconds of real time): a following transform
    // synchroniser's buffer; 0 for a behaviour that shows nothing late.
    virtual double timelineDelay() const { return 0.0; }

    // Runs a received call on this behaviour: commands only where the server is active, rpcs only
    // where a client is active; otherwise the standard wrong-side error is logged and nothing runs.
    // `time` is when the call was made, on this process's clock. False when the arguments are
    // malformed or the call does not belong to this class.
    bool InvokeCommand(const RemoteCallInfo& call, NetReader& arguments, ConnectionToClient* sender,
                       double time);
    bool InvokeRpc(const RemoteCallInfo& call, NetReader& arguments, double time);

protected:
    template <class T, class... Args>
    static RemoteCall RegisterCommand(std::string_view name, void (T::*body)(Args...),
                                      RemoteCallOptions options = {}) {
        return RegisterCall<T>(RemoteCallKind::Command, name, body, options);
    }
    template <class T, class... Args>
    static RemoteCall RegisterRpc(std::string_view name, void (T::*body)(Args...),
                                  RemoteCallOptions options = {}) {
        return RegisterCall<T>(RemoteCallKind::Rpc, name, body, options);
    }

    // Client side: sends a command to the server. Needs a ready client, and ownership when the call
    // requires it; otherwise a warning is logged and nothing is sent.
    template <class... Args> void SendCommand(const RemoteCall& call, const Args&... args) {
        NetWriter writer;
        (WriteValue(writer, args), ...);
        SendCommandBytes(call, writer.bytes());
    }
    // Server side: sends an rpc to every client that has the object.
    template <class... Args> void SendRpc(const RemoteCall& call, const Args&... args) {
        NetWriter writer;
        (WriteValue(writer, args), ...);
        SendRpcBytes(call, writer.bytes());
    }

private:
    friend class SyncVarBase;
    friend class NetworkIdentity;

    template <class T, class... Args>
    static RemoteCall RegisterCall(RemoteCallKind kind, std::string_view name, void (T::*body)(Args...),
                                   RemoteCallOptions options) {
        static_assert(std::is_base_of_v<NetworkBehaviour, T>, "Remote calls belong to networked behaviours");
        RemoteCallInfo info;
        info.kind = kind;
        info.className = TypeName<T>();
        info.callName = std::string(name);
        info.options = options;
        info.isInstance = [](const NetworkBehaviour& behaviour) {
            return dynamic_cast<const T*>(&behaviour) != nullptr;
        };
        info.invoke = [body](NetworkBehaviour& behaviour, NetReader& reader) {
            std::tuple<std::decay_t<Args>...> values{ReadValue<std::decay_t<Args>>(reader)...};
            if (reader.hasFailed() || !reader.isAtEnd()) {
                return false;
            }
            std::apply([&](auto&... unpacked) { (static_cast<T&>(behaviour).*body)(unpacked...); }, values);
            return true;
        };
        return RemoteCallRegistry::Register(std::move(info));
    }

    void SendCommandBytes(const RemoteCall& call, std::span<const std::uint8_t> arguments);
    void SendRpcBytes(const RemoteCall& call, std::span<const std::uint8_t> arguments);
    // Called by SyncVarBase's constructor: values are numbered in the order they are constructed.
    int AddSyncVar(SyncVarBase& value);
    void MarkSyncVarChanged(int index) { m_dirtyBits |= std::uint64_t{1} << index; }

    std::vector<SyncVarBase*> m_syncVars;
    std::uint64_t m_dirtyBits = 0;
    std::uint32_t m_componentIndex = 0;
};

// A networked behaviour reference travels as net id and component index; none is net id 0.
template <class T>
requires std::is_base_of_v<NetworkBehaviour, T>
void NetWrite(NetWriter& writer, T* behaviour) {
    writer.WriteVarUInt(behaviour != nullptr ? behaviour->netId() : 0);
    writer.WriteVarUInt(behaviour != nullptr ? behaviour->componentIndex() : 0);
}
template <class T>
requires std::is_base_of_v<NetworkBehaviour, T>
void NetRead(NetReader& reader, T*& behaviour) {
    const std::uint32_t netId = reader.ReadVarUInt32();
    const std::uint32_t index = reader.ReadVarUInt32();
    behaviour = netId == 0 ? nullptr : dynamic_cast<T*>(NetworkBehaviour::Find(netId, index));
}

} // namespace engine
