#pragma once
// The game's messages of the load protocol, in their wire order: the load requests a client sends the
// server (a scene, a hand-made level, a level as map text, a generated level, a map to try, the way
// home), a client's ready report, and the server's game start and game end. Integers travel as
// variable-length signed integers, texts length-prefixed in UTF-8; the reader refuses anything else.

#include "engine/net/NetMessage.hpp"

#include <cstdint>
#include <string>

// Client to server: everybody goes to this scene.
struct LoadSceneMessage {
    static constexpr const char* NAME = "Zet.LoadSceneMessage";
    std::string SceneName;

    void Serialize(engine::NetWriter& w) const { w.WriteString(SceneName); }
    void Deserialize(engine::NetReader& r) { SceneName = r.ReadString(); }
};

// Client to server: everybody plays the hand-made level with this catalogue id.
struct LoadLevelMessage {
    static constexpr const char* NAME = "Zet.LoadLevelMessage";
    std::int32_t LevelId = 0;

    void Serialize(engine::NetWriter& w) const { w.WriteVarInt(LevelId); }
    void Deserialize(engine::NetReader& r) { LevelId = r.ReadVarInt(); }
};

// Client to server: everybody plays the level that this map text describes.
struct LoadLevelAssetMessage {
    static constexpr const char* NAME = "Zet.LoadLevelAssetMessage";
    std::string LevelAsset;

    void Serialize(engine::NetWriter& w) const { w.WriteString(LevelAsset); }
    void Deserialize(engine::NetReader& r) { LevelAsset = r.ReadString(); }
};

// Client to server: everybody plays a generated level.
struct LoadGeneratorLevelMessage {
    static constexpr const char* NAME = "Zet.LoadGeneratorLevelMessage";
    std::int32_t LevelNumber = 0;
    std::int32_t Complexity = 0;
    std::int32_t Seed = 0;

    void Serialize(engine::NetWriter& w) const {
        w.WriteVarInt(LevelNumber);
        w.WriteVarInt(Complexity);
        w.WriteVarInt(Seed);
    }
    void Deserialize(engine::NetReader& r) {
        LevelNumber = r.ReadVarInt();
        Complexity = r.ReadVarInt();
        Seed = r.ReadVarInt();
    }
};

// Client to server: everybody tries the map of this map file text.
struct LoadMapEditorLevelMessage {
    static constexpr const char* NAME = "Zet.LoadMapEditorLevelMessage";
    std::string LevelAsset;

    void Serialize(engine::NetWriter& w) const { w.WriteString(LevelAsset); }
    void Deserialize(engine::NetReader& r) { LevelAsset = r.ReadString(); }
};

// Client to server: everybody goes home.
struct ReturnHomeMessage {
    static constexpr const char* NAME = "Zet.ReturnHomeMessage";
    void Serialize(engine::NetWriter&) const {}
    void Deserialize(engine::NetReader&) {}
};

// Client to server: this client's level scene is loaded and waits for the start.
struct PlayerReadyMessage {
    static constexpr const char* NAME = "Zet.PlayerReadyMessage";
    void Serialize(engine::NetWriter&) const {}
    void Deserialize(engine::NetReader&) {}
};

// Server to clients: the level starts.
struct GameStartMessage {
    static constexpr const char* NAME = "Zet.GameStartMessage";
    void Serialize(engine::NetWriter&) const {}
    void Deserialize(engine::NetReader&) {}
};

// Server to every client: a player reached the exit.
struct GameEndMessage {
    static constexpr const char* NAME = "Zet.GameEndMessage";
    void Serialize(engine::NetWriter&) const {}
    void Deserialize(engine::NetReader&) {}
};
