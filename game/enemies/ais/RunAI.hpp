#pragma once
// A runner: it patrols at `m_walkSpeed`, turning at walls and ledges, and charges straight ahead at
// `m_runSpeed` (firing its weapon, if it has one, as it starts) when its detector sees a target; it
// does not turn towards the target. After losing the target it charges on for `m_inertiaTime`
// seconds before it walks again; a wall or a ledge ends the charge at once and turns it.

#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Routine.hpp"
#include "engine/core/Subscription.hpp"

#include <vector>

class RunAI final : public AIBase {
public:
    // Settings: world units per second, and seconds of game time.
    float m_walkSpeed = 3.0f;
    float m_runSpeed = 6.0f;
    float m_inertiaTime = 1.0f;

    void Start() override;

protected:
    Needs RequiredCompanions() const override;
    void AIIteration() override;
    std::string_view StateName() const override;

private:
    static constexpr const char* INERTIA_ROUTINE = "RunInertia";

    void DetectorOnTargetDetected();
    // A wall or a ledge ahead: walk, and the other way.
    void TurnAndWalk();
    engine::Routine RunInertia();

    std::vector<engine::Subscription> m_listening;
};
