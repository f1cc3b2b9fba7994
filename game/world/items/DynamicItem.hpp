#pragma once
// An item that is only carried: put down, it keeps the carrier's motion; it cannot be used.

#include "game/world/items/ItemBase.hpp"

class DynamicItem : public ItemBase {
public:
    bool ServerUse() override { return false; }

protected:
    void OnTake() override {}
    void OnPut(engine::Vector2 velocity) override;
    void OnAwake() override {}
};
