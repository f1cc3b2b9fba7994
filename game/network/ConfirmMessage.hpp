#pragma once
// Client to server: the message sent with this identifier has arrived.

#include "engine/net/NetMessage.hpp"

struct ConfirmMessage {
    static constexpr const char* NAME = "Zet.ConfirmMessage";
    engine::NetGuid Id{};

    engine::NetGuid MessageId() const { return Id; }
    void SetMessageId(const engine::NetGuid& id) { Id = id; }

    void Serialize(engine::NetWriter& w) const { w.WriteGuid(Id); }
    void Deserialize(engine::NetReader& r) { Id = r.ReadGuid(); }
};
