#pragma once
// A fixed turret: whenever its detector sees a target and its weapon is ready it lights its signal
// and fires; the signal goes out again when the weapon is ready for the next shot.

#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Subscription.hpp"

class TurretAI final : public AIBase {
public:
    void Start() override;

protected:
    Needs RequiredCompanions() const override { return {.detector = true, .weapon = true}; }
    void AIIteration() override;
    std::string_view StateName() const override;

private:
    engine::Subscription m_ready;
};
