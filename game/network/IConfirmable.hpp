#pragma once
// What a message that waits for an acknowledgment carries: the identifier the server gives each send,
// which the client sends back in a `ConfirmMessage`.

#include "engine/net/NetWriter.hpp"

class IConfirmable {
public:
    virtual engine::NetGuid MessageId() const = 0;
    virtual void SetMessageId(const engine::NetGuid& id) = 0;

protected:
    IConfirmable() = default;
    IConfirmable(const IConfirmable&) = default;
    IConfirmable& operator=(const IConfirmable&) = default;
    ~IConfirmable() = default;
};
