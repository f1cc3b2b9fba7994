#pragma once
// A mine: it lies in wait for players and blows up when its detector sees one; a player who picks it
// up before the blast defuses it (taking it re-arms its one-shot behaviour, which cancels the
// pending shot) and makes it friendly for good: from then on it hunts what `m_targetMask` names and
// wears `m_friendlySprite`. It cannot be used.

#include "game/world/items/DynamicItem.hpp"

#include <memory>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

class DetectorBase;
class StaticOneShotAI;

class MineItem final : public DynamicItem {
public:
    // Settings: the layers it hunts once carried, and its look from then on.
    int m_targetMask = 0;
    std::shared_ptr<const engine::Sprite> m_friendlySprite;

    bool IsFriendly() const { return m_friendly; }

    void Describe(nlohmann::json& out) const override;

protected:
    void OnTake() override;
    void OnAwake() override;

private:
    engine::Ref<DetectorBase> m_detector;
    engine::Ref<StaticOneShotAI> m_staticOneShotAi;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    bool m_friendly = false;
};
