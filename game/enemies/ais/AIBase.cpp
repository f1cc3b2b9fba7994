/*
 * Gathers an enemy's companion components once and paces, mirrors and reports the behaviour built
 * on them. Awake has to run before Update, because the inert flag it settles decides whether
 * AIIteration is reached. Facing has no field of its own: Flip negates the horizontal scale and
 * Describe reads its sign back.
 */
#include "game/enemies/ais/AIBase.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"
#include "game/enemies/movements/MovementBase.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/network/NetworkExtensions.hpp"

#include <nlohmann/json.hpp>

// An optional companion may be null without consequence, while a missing required one raises the
// inert flag. The flag is only ever raised, so a later successful lookup can't clear it.
template <class T> T* AIBase::Find(bool required) {
    if (!required) {
        return GetComponent<T>();
    }
    T* const found = ComponentExtensions::GetRequiredComponent<T>(*this);
    m_isInert = m_isInert || found == nullptr;
    return found;
}

void AIBase::Awake() {
    const Needs needs = RequiredCompanions();
    m_detector = Find<DetectorBase>(needs.detector);
    m_movement = Find<MovementBase>(needs.movement);
    m_weapon = Find<WeaponBase>(needs.weapon);
    m_forwardChecker = Find<::ForwardChecker>(needs.forwardChecker);
    m_horizontalChecker = Find<::HorizontalChecker>(needs.horizontalChecker);
    m_signal = GetComponent<::Signal>();
    m_spriteSwitcher = GetComponent<::SpriteSwitcher>();
}

void AIBase::Update() {
    // Checked first because a rate of 0 would make the remainder below divide by zero.
    ZET_ASSERT(m_tickRate >= 1,
               "An AI's tick rate is the number of frames between its steps: set it to 1 or more");
    // Counting starts at 1, so at rate 5 the counts 1 to 4 are skipped and 5 runs the step.
    const std::int32_t count = m_tickCount++;
    if (!m_isInert && count % m_tickRate == 0) {
        AIIteration();
    }
}

void AIBase::Flip() {
    if (NetworkExtensions::IsRemoteCopy(this)) {
        return;
    }
    const engine::Vector3 scale = transform().localScale();
    transform().setLocalScale({-scale.x, scale.y, scale.z});
}

void AIBase::RequestFire() const {
    if (WeaponBase* const weapon = Weapon(); weapon != nullptr && engine::NetworkServer::active()) {
        weapon->ServerFire();
    }
}

void AIBase::ActivateSignal() const {
    if (::Signal* const signal = Signal()) {
        signal->Activate();
    }
}

void AIBase::DeactivateSignal() const {
    if (::Signal* const signal = Signal()) {
        signal->Deactivate();
    }
}

void AIBase::Describe(nlohmann::json& out) const {
    // StateName is not asked of an inert behaviour, since an override may use its required
    // companions unchecked.
    out["state"] = m_isInert ? std::string_view("inert") : StateName();
    out["target"] = m_detector ? NetworkExtensions::GetNetId(m_detector->Target()) : 0u;
    out["facing"] = transform().localScale().x < 0.0f ? -1 : 1;
    out["tickRate"] = m_tickRate;
}
