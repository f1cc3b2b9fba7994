#pragma once
// A hovering shooter: it drifts along above the ground on its gravity pillow, turning at walls and
// ledges, and when its detector sees a target and its weapon is ready it stops, lets itself down,
// fires after `m_prepareDelay` seconds and hovers on after as long again. Losing the target during
// that wind-up sends it on at once, without the shot if it was not yet taken.

#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Routine.hpp"
#include "engine/core/Subscription.hpp"

#include <vector>

class GravityPillow;

class StandOnShootAI final : public AIBase {
public:
    // Setting: seconds of game time, of each of the two waits around the shot.
    float m_prepareDelay = 0.5f;

    bool IsLocked() const { return m_isLocked; }

    void Start() override;

protected:
    Needs RequiredCompanions() const override;
    void AIIteration() override;
    std::string_view StateName() const override;

private:
    static constexpr const char* PREPARE_ROUTINE = "Prepare";

    engine::Routine Prepare();
    void Lock();
    void Unlock();
    void SetPillow(bool enabled) const;

    engine::Ref<GravityPillow> m_pillow;
    bool m_isLocked = false;
    std::vector<engine::Subscription> m_listening;
};
