// Feeds random bytes to the network message reader and to a running host: the first byte picks the
// server's or the host client's message dispatcher, or a link over the network whose packets reach
// the server (the packet format, the reliable stream and the compact calls); the rest is one received
// message or packet. The host has a spawned object with replicated values and registered calls, so
// commands, rpcs, state updates, spawns and destructions all reach real handlers.

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/RemoteConnection.hpp"
#include "engine/net/SyncVar.hpp"

#include <filesystem>
#include <memory>

namespace {

class FuzzProbe final : public engine::NetworkBehaviour {
public:
    engine::SyncVar<std::int32_t> m_number{this, 0};
    engine::SyncVar<std::vector<std::string>> m_names{this, {}};
    static const engine::RemoteCall s_cmdSet;
    static const engine::RemoteCall s_rpcShow;

private:
    void ServerSet(std::int32_t number, std::string name, FuzzProbe* other) {
        m_number = number + (other != nullptr ? 1 : 0);
        m_names = {name};
    }
    void ClientShow(engine::Vector3, double, bool) {}
};

const engine::RemoteCall FuzzProbe::s_cmdSet = RegisterCommand<FuzzProbe>("CmdSet", &FuzzProbe::ServerSet);
const engine::RemoteCall FuzzProbe::s_rpcShow = RegisterRpc<FuzzProbe>("RpcShow", &FuzzProbe::ClientShow);

struct Host {
    Host() : engine(engine::EngineConfig{true, std::filesystem::temp_directory_path() / "zet_fuzz_net"}) {
        engine::Log::SetConsoleEnabled(false);
        engine::GameObject& managerObject = engine::GameObject::Create("Manager");
        auto& manager = managerObject.AddComponent<engine::NetworkManager>();
        manager.m_bindAddress = "127.0.0.1";
        manager.m_port = 0;
        manager.StartHost();
        engine::GameObject& probe = engine::GameObject::Create("Probe");
        probe.AddComponent<engine::NetworkIdentity>();
        probe.AddComponent<FuzzProbe>();
        engine::NetworkServer::Get().Spawn(probe);
        engine.RunFrame(1.0f / 60.0f);
    }
    engine::Engine engine;
    // Never started: what the link sends goes nowhere.
    engine::ENetServer transport;
};

void ReadEverything(std::span<const std::uint8_t> bytes) {
    engine::NetReader reader(bytes);
    while (!reader.hasFailed() && !reader.isAtEnd()) {
        switch (reader.ReadByte() % 8) {
        case 0:
            reader.ReadVarLong();
            break;
        case 1:
            reader.ReadVarInt();
            break;
        case 2:
            reader.ReadString();
            break;
        case 3:
            reader.ReadNullableStringList();
            break;
        case 4:
            reader.ReadDouble();
            break;
        case 5:
            reader.ReadGuid();
            break;
        case 6:
            reader.ReadBlock();
            break;
        default:
            reader.ReadBool();
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Host host;
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> packet(data + 1, size - 1);
    ReadEverything(packet);
    engine::NetworkSystem& net = engine::NetworkSystem::Get();
    engine::ConnectionToClient* const local = net.server().FindConnection(0);
    if (local == nullptr) {
        return 0;
    }
    switch (data[0] % 3) {
    case 0:
        net.server().handlers().DispatchMessage(*local, packet);
        break;
    case 1:
        if (engine::NetworkConnection* connection = net.client().connection()) {
            net.client().handlers().DispatchMessage(*connection, packet);
        }
        break;
    default: {
        engine::RemoteConnection link(host.transport, 1, 10.0);
        link.setAuthenticated(true);
        link.setReceivers({[&](std::span<const std::uint8_t> message) {
                               net.server().handlers().DispatchMessage(*local, message);
                           },
                           [&](const engine::NetCall& call) { net.server().ReceiveCall(*local, call); }});
        link.ReceivePacket(packet);
        link.Flush();
        break;
    }
    }
    host.engine.RunFrame(1.0f / 60.0f);
    return 0;
}
