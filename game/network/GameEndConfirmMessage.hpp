#pragma once
// Server to client: the level has ended; the client acknowledges it with a `ConfirmMessage`. The game
// flow ends levels with the plain game-end message; this one is kept for an acknowledged level end.

#include "engine/net/NetMessage.hpp"
#include "game/network/IConfirmable.hpp"

struct GameEndConfirmMessage final : IConfirmable {
    static constexpr const char* NAME = "Zet.GameEndConfirmMessage";
    engine::NetGuid Id{};

    engine::NetGuid MessageId() const override { return Id; }
    void SetMessageId(const engine::NetGuid& id) override { Id = id; }

    void Serialize(engine::NetWriter& w) const { w.WriteGuid(Id); }
    void Deserialize(engine::NetReader& r) { Id = r.ReadGuid(); }
};
