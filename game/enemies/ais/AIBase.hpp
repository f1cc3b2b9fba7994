#pragma once
// The decision component of an enemy (and of the one-shot bombs and mines). It finds the companions
// that sit beside it on the same object when it is made (its target detector, movement, weapon, wall
// and ground sensors, alert signal and sprite switcher; a missing one stays none) and paces its
// decision step: the step runs on every `m_tickRate`-th frame, on every peer, so many enemies stay
// cheap. A behaviour names the companions it cannot work without; when one of them is missing the
// required-component error is logged once, when the enemy is made, and the behaviour stays inert.
//
// Facing is the sign of the object's horizontal scale: `Flip` mirrors the whole enemy, sensors
// included. Decisions that act on the body are the server's: on a client's copy of an enemy that the
// server of another process runs, `Flip` and fire requests do nothing, and the body, its facing
// included, follows the server's (its synchroniser keeps the scale too); signals and guns still
// follow what that client is told, so the copy looks like the original.

#include "engine/core/Ref.hpp"
#include "engine/net/NetworkBehaviour.hpp"

#include <cstdint>
#include <string_view>

class DetectorBase;
class ForwardChecker;
class HorizontalChecker;
class MovementBase;
class Signal;
class SpriteSwitcher;
class WeaponBase;

class AIBase : public engine::NetworkBehaviour {
public:
    // Setting: frames between decision steps, at least 1.
    std::int32_t m_tickRate = 5;

    DetectorBase* Detector() const { return m_detector.get(); }
    MovementBase* Movement() const { return m_movement.get(); }
    WeaponBase* Weapon() const { return m_weapon.get(); }
    ::ForwardChecker* ForwardChecker() const { return m_forwardChecker.get(); }
    ::HorizontalChecker* HorizontalChecker() const { return m_horizontalChecker.get(); }
    ::Signal* Signal() const { return m_signal.get(); }
    ::SpriteSwitcher* SpriteSwitcher() const { return m_spriteSwitcher.get(); }
    // A companion the behaviour needs was missing when the enemy was made.
    bool IsInert() const { return m_isInert; }

    // Mirrors the object: its local scale becomes (-x, y, z).
    void Flip();

    void Awake() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

protected:
    // The companions a behaviour cannot work without.
    struct Needs {
        bool detector = false;
        bool movement = false;
        bool weapon = false;
        bool forwardChecker = false;
        bool horizontalChecker = false;
    };
    virtual Needs RequiredCompanions() const { return {}; }
    // The behaviour's decision step.
    virtual void AIIteration() = 0;
    // What the behaviour is doing, one word for the dump.
    virtual std::string_view StateName() const = 0;

    // Asks the weapon for a shot where the server runs; elsewhere the server decides.
    void RequestFire() const;
    void ActivateSignal() const;
    void DeactivateSignal() const;
    // For a required part that is a setting rather than a companion (a turret's gun).
    void MarkInert() { m_isInert = true; }

private:
    template <class T> T* Find(bool required);

    engine::Ref<DetectorBase> m_detector;
    engine::Ref<MovementBase> m_movement;
    engine::Ref<WeaponBase> m_weapon;
    engine::Ref<::ForwardChecker> m_forwardChecker;
    engine::Ref<::HorizontalChecker> m_horizontalChecker;
    engine::Ref<::Signal> m_signal;
    engine::Ref<::SpriteSwitcher> m_spriteSwitcher;
    // With the defaults the first step runs in the fifth frame after creation.
    std::int32_t m_tickCount = 1;
    bool m_isInert = false;
};
