/*
 * Turns the mine to the carrier's side at each take, by resetting its one-shot behaviour and
 * replacing the detector's mask and the sprite. Nothing here reverts this on a put, and another
 * take assigns the same values again.
 */
#include "game/world/items/MineItem.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/ais/StaticOneShotAI.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"

#include <nlohmann/json.hpp>

void MineItem::OnAwake() {
    m_staticOneShotAi = ComponentExtensions::GetRequiredComponent<StaticOneShotAI>(*this);
    m_detector = ComponentExtensions::GetRequiredComponent<DetectorBase>(*this);
    m_spriteRenderer = ComponentExtensions::GetRequiredComponent<engine::SpriteRenderer>(*this);
}

void MineItem::OnTake() {
    if (StaticOneShotAI* const ai = m_staticOneShotAi.get()) {
        ai->ServerReset();
    }
    if (DetectorBase* const detector = m_detector.get()) {
        detector->m_targetMask = m_targetMask;
    }
    if (engine::SpriteRenderer* const renderer = m_spriteRenderer.get()) {
        renderer->setSprite(m_friendlySprite);
    }
    m_friendly = true;
}

void MineItem::Describe(nlohmann::json& out) const {
    DynamicItem::Describe(out);
    out["friendly"] = m_friendly;
    // Reports the mask the detector is using now, which differs from this item's setting until the
    // first take.
    out["targetMask"] = m_detector ? m_detector->m_targetMask : 0;
}
