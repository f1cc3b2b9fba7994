// Feeds random bytes to the network message reader and to a running host: the first byte picks the
// server's or the host client's message dispatcher, a link over the network whose packets reach the
// server (the packet format, the reliable stream and the compact calls), or the world; the rest is
// one received message or packet. The host has a spawned object with replicated values and
// registered calls, so commands, rpcs, state updates, spawns and destructions all reach real
// handlers. It also plays the world: a player from its template and the crate, ball, bomb and mine,
// plus the network context; a first byte that picks them aims one of their registered calls
// (health, hands, items, weapons, detectors, the one-shot behaviour) with random arguments at one of
// their components, or hands the context a random state update, so every reader of those arguments
// and values meets random bytes. The host runs the game's network manager, so the load protocol's
// messages (load requests, ready reports, the start and the end) reach their real handlers too, and
// a first byte can aim one of them with random fields.

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkMessages.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/RemoteConnection.hpp"
#include "engine/net/SyncVar.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/core/data/Context.hpp"
#include "game/enemies/ais/StaticOneShotAI.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/network/GameEndConfirmMessage.hpp"
#include "game/network/ZetClientMessaging.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerHealth.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/hands/Hands.hpp"
#include "game/world/items/ThrowableItem.hpp"

#include <array>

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
        Context::RegisterTemplate();
        Network::ZetNetworkContext::RegisterTemplate();
        auto& manager = Network::ZetNetworkManager::Create();
        manager.m_bindAddress = "127.0.0.1";
        manager.m_port = 0;
        manager.ZetStartOffline();
        engine::GameObject& probe = engine::GameObject::Create("Probe");
        probe.AddComponent<engine::NetworkIdentity>();
        probe.AddComponent<FuzzProbe>();
        engine::NetworkServer::Get().Spawn(probe);
        engine::InstallPhysics(engine);
        RegisterPlayerTemplate();
        RegisterWorldTemplates();
        // Made while the host is, so the engine's registries they enter outlive it at exit.
        FillWorld();
        // The client's acknowledged messages reach a handler too (the server's is the context's own).
        if (Network::ZetNetworkContext* const context = Network::ZetNetworkContext::Instance()) {
            context->ClientMessaging()->RegisterConfirmableHandler<GameEndConfirmMessage>(
                [](const GameEndConfirmMessage&) {});
        }
        engine.RunFrame(1.0f / 60.0f);
    }

    // The world's objects, made again whenever a call has removed some.
    void FillWorld() {
        const auto spawned = [](std::string_view name) {
            for (const auto& [netId, identity] : engine::NetworkServer::Get().spawned()) {
                if (identity && identity->templateName() == name) {
                    return true;
                }
            }
            return false;
        };
        engine::ConnectionToClient* const own = engine::NetworkServer::Get().FindConnection(0);
        for (const std::string_view name : {PLAYER_TEMPLATE, CRATE_TEMPLATE, BALL_TEMPLATE, BOMB_TEMPLATE,
                                            MINE_TEMPLATE, Network::ZetNetworkContext::TEMPLATE_NAME}) {
            if (!spawned(name)) {
                if (engine::GameObject* object = engine::Resources::Instantiate(name, {0.0f, 1.0f, 0.0f})) {
                    engine::NetworkServer::Get().Spawn(*object, name == PLAYER_TEMPLATE ? own : nullptr);
                }
            }
        }
    }

    engine::Engine engine;
    // Never started: what the link sends goes nowhere.
    engine::ENetServer transport;
};

// The calls of the world's networked classes.
struct WorldCall {
    std::string className;
    const char* callName;
};

const std::array<WorldCall, 20> WORLD_CALLS = {{
    {engine::TypeName<Health>(), "CmdApplyDamage"},
    {engine::TypeName<Health>(), "RpcDamageApplied"},
    {engine::TypeName<Health>(), "RpcDied"},
    {engine::TypeName<PlayerHealth>(), "CmdRemovePlayer"},
    {engine::TypeName<PlayerHealth>(), "CmdAddPlayer"},
    {engine::TypeName<PlayerHealth>(), "RpcSetActive"},
    {engine::TypeName<Hands>(), "CmdTake"},
    {engine::TypeName<Hands>(), "CmdPut"},
    {engine::TypeName<Hands>(), "CmdUse"},
    {engine::TypeName<Hands>(), "RpcTake"},
    {engine::TypeName<Hands>(), "RpcPut"},
    {engine::TypeName<ThrowableItem>(), "RpcUse"},
    {engine::TypeName<WeaponBase>(), "RpcActivated"},
    {engine::TypeName<WeaponBase>(), "RpcReady"},
    {engine::TypeName<StaticOneShotAI>(), "RpcTargetDetected"},
    {engine::TypeName<StaticOneShotAI>(), "RpcReset"},
    {engine::TypeName<DetectorBase>(), "RpcTargetDetected"},
    {engine::TypeName<DetectorBase>(), "RpcTargetChanged"},
    {engine::TypeName<DetectorBase>(), "RpcTargetMissed"},
    {engine::TypeName<Kelp::Player>(), "CmdChangeState"},
}};

// Aims the call `pick` chooses at the networked component `target` chooses, its arguments the rest
// of the bytes, through the dispatcher of the side that receives it.
void CallWorld(std::uint8_t target, std::uint8_t pick, std::span<const std::uint8_t> arguments) {
    std::vector<engine::NetworkBehaviour*> behaviours;
    for (const auto& [netId, identity] : engine::NetworkServer::Get().spawned()) {
        if (identity) {
            behaviours.insert(behaviours.end(), identity->behaviours().begin(), identity->behaviours().end());
        }
    }
    if (behaviours.empty()) {
        return;
    }
    engine::NetworkBehaviour& behaviour = *behaviours[target % behaviours.size()];
    const WorldCall& call = WORLD_CALLS[pick % WORLD_CALLS.size()];
    const std::uint32_t hash = engine::RemoteCallRegistry::HashOf(call.className, call.callName);
    const engine::RemoteCallInfo* const info = engine::RemoteCallRegistry::Find(hash);
    if (info == nullptr) {
        return;
    }
    const engine::NetCall netCall{behaviour.netId(), behaviour.componentIndex(), hash, 0.0,
                                  std::vector<std::uint8_t>(arguments.begin(), arguments.end())};
    engine::NetworkSystem& net = engine::NetworkSystem::Get();
    if (info->kind == engine::RemoteCallKind::Command) {
        if (engine::ConnectionToClient* connection = net.server().FindConnection(0)) {
            net.server().ReceiveCall(*connection, netCall);
        }
    } else {
        net.client().ReceiveCall(netCall);
    }
}

// The load protocol's messages, by their wire names.
const std::array<std::string_view, 9> LOAD_MESSAGES = {
    LoadSceneMessage::NAME,          LoadLevelMessage::NAME,          LoadLevelAssetMessage::NAME,
    LoadGeneratorLevelMessage::NAME, LoadMapEditorLevelMessage::NAME, ReturnHomeMessage::NAME,
    PlayerReadyMessage::NAME,        GameStartMessage::NAME,          GameEndMessage::NAME,
};

// One load protocol message that `pick` chooses, its fields the rest of the bytes, through both
// dispatchers (each takes the messages it has handlers for).
void SendLoad(std::uint8_t pick, std::span<const std::uint8_t> fields) {
    engine::NetWriter message;
    message.WriteUInt16(engine::MessageIdOf(LOAD_MESSAGES[pick % LOAD_MESSAGES.size()]));
    message.WriteBytes(fields);
    engine::NetworkSystem& net = engine::NetworkSystem::Get();
    if (engine::ConnectionToClient* connection = net.server().FindConnection(0)) {
        net.server().handlers().DispatchMessage(*connection, message.bytes());
    }
    if (engine::NetworkConnection* connection = net.client().connection()) {
        net.client().handlers().DispatchMessage(*connection, message.bytes());
    }
}

// A random state update, partial or full, read into the network context.
void UpdateContext(bool initialState, std::span<const std::uint8_t> bytes) {
    if (Network::ZetNetworkContext* const context = Network::ZetNetworkContext::Instance()) {
        engine::NetReader reader(bytes);
        context->OnDeserialize(reader, initialState);
    }
}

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
    host.FillWorld();
    engine::ConnectionToClient* const local = net.server().FindConnection(0);
    if (local == nullptr) {
        return 0;
    }
    switch (data[0] % 6) {
    case 0:
        net.server().handlers().DispatchMessage(*local, packet);
        break;
    case 1:
        if (engine::NetworkConnection* connection = net.client().connection()) {
            net.client().handlers().DispatchMessage(*connection, packet);
        }
        break;
    case 2:
        if (size >= 3) {
            CallWorld(data[1], data[2], std::span<const std::uint8_t>(data + 3, size - 3));
        }
        break;
    case 3:
        UpdateContext((data[0] / 6) % 2 == 0, packet);
        break;
    case 4:
        if (size >= 2) {
            SendLoad(data[1], std::span<const std::uint8_t>(data + 2, size - 2));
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
