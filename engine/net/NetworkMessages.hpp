#pragma once
// The layer's own messages between server and client: scene switches and readiness, player
// requests, spawning and destruction of networked objects, ownership changes and replicated state.
// Game messages are typed messages of the same kind, declared by the game. Remote calls travel as
// calls of their own (NetCall), which the links write compactly.

#include "engine/net/NetMessage.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Server to client: load this scene (or, the first time after connecting, the scene the server is in).
struct SceneMessage {
    static constexpr const char* NAME = "engine.SceneMessage";
    std::string sceneName;
    // The first message of a connection: it also tells the client it has been accepted.
    bool welcome = false;

    void Serialize(NetWriter& w) const {
        w.WriteString(std::string_view{sceneName});
        w.WriteBool(welcome);
    }
    void Deserialize(NetReader& r) {
        sceneName = r.ReadString();
        welcome = r.ReadBool();
    }
};

// Client to server: the scene is loaded, send me its objects.
struct ReadyMessage {
    static constexpr const char* NAME = "engine.ReadyMessage";
    void Serialize(NetWriter&) const {}
    void Deserialize(NetReader&) {}
};

// Client to server: create my player object.
struct AddPlayerMessage {
    static constexpr const char* NAME = "engine.AddPlayerMessage";
    void Serialize(NetWriter&) const {}
    void Deserialize(NetReader&) {}
};

struct SpawnMessage {
    static constexpr const char* NAME = "engine.SpawnMessage";
    std::uint32_t netId = 0;
    std::string templateName;
    bool isOwner = false;
    bool isLocalPlayer = false;
    // The object was built with its scene rather than spawned at run time.
    bool sceneObject = false;
    // The server's object survives scene changes, so the copy must too.
    bool persistent = false;
    Vector3 position;
    float rotation = 0.0f;
    Vector3 scale = Vector3::one();
    // Full state of the object's networked behaviours.
    std::vector<std::uint8_t> payload;

    void Serialize(NetWriter& w) const {
        w.WriteVarUInt(netId);
        w.WriteString(std::string_view{templateName});
        w.WriteByte(static_cast<std::uint8_t>((isOwner ? 1 : 0) | (isLocalPlayer ? 2 : 0) |
                                              (sceneObject ? 4 : 0) | (persistent ? 8 : 0)));
        w.WriteVector3(position);
        w.WriteFloat(rotation);
        w.WriteVector3(scale);
        w.WriteBlock(payload);
    }
    void Deserialize(NetReader& r) {
        netId = r.ReadVarUInt32();
        templateName = r.ReadString();
        const std::uint8_t flags = r.ReadByte();
        if (flags > 15) {
            r.Fail("unknown spawn flags");
        }
        isOwner = (flags & 1) != 0;
        isLocalPlayer = (flags & 2) != 0;
        sceneObject = (flags & 4) != 0;
        persistent = (flags & 8) != 0;
        position = r.ReadVector3();
        rotation = r.ReadFloat();
        scale = r.ReadVector3();
        const auto bytes = r.ReadBlock();
        payload.assign(bytes.begin(), bytes.end());
    }
};

struct ObjectDestroyMessage {
    static constexpr const char* NAME = "engine.ObjectDestroyMessage";
    std::uint32_t netId = 0;

    void Serialize(NetWriter& w) const { w.WriteVarUInt(netId); }
    void Deserialize(NetReader& r) { netId = r.ReadVarUInt32(); }
};

// Server to client: this client now owns (or no longer owns) the object.
struct ChangeOwnerMessage {
    static constexpr const char* NAME = "engine.ChangeOwnerMessage";
    std::uint32_t netId = 0;
    bool isOwner = false;
    bool isLocalPlayer = false;

    void Serialize(NetWriter& w) const {
        w.WriteVarUInt(netId);
        w.WriteBool(isOwner);
        w.WriteBool(isLocalPlayer);
    }
    void Deserialize(NetReader& r) {
        netId = r.ReadVarUInt32();
        isOwner = r.ReadBool();
        isLocalPlayer = r.ReadBool();
    }
};

// Server to client: changed replicated values of one object.
struct EntityStateMessage {
    static constexpr const char* NAME = "engine.EntityStateMessage";
    std::uint32_t netId = 0;
    std::vector<std::uint8_t> payload;

    void Serialize(NetWriter& w) const {
        w.WriteVarUInt(netId);
        w.WriteBlock(payload);
    }
    void Deserialize(NetReader& r) {
        netId = r.ReadVarUInt32();
        const auto bytes = r.ReadBlock();
        payload.assign(bytes.begin(), bytes.end());
    }
};

} // namespace engine
