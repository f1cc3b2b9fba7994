#pragma once
// Shows that a shot is coming: while the weapon of the same object waits out its arm delay (its
// `Arming` event, raised on every client with the delay), the enemy's body picture blinks between
// its own colours and `m_flashColor`, faster towards the shot, and swells a little, so a player sees
// the attack wind up before it hurts. The picture and scale are as before once the shot is taken.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {
class SpriteRenderer;
}
class WeaponBase;

class WeaponTelegraph final : public engine::Component {
public:
    // Settings: the picture that blinks (the body), the colour it blinks to, and how much larger it
    // grows by the end of the wait (a fraction of its size).
    engine::Ref<engine::SpriteRenderer> m_body;
    engine::Color m_flashColor = engine::Color::FromHex("#F07A7E");
    float m_swell = 0.12f;

    bool IsWindingUp() const { return m_isWindingUp; }

    void Awake() override;

private:
    static constexpr const char* WIND_UP_ROUTINE = "WindUp";

    engine::Routine WindUp(float seconds);
    void Restore();

    engine::Ref<WeaponBase> m_weapon;
    std::vector<engine::Subscription> m_listening;
    engine::Vector3 m_restScale{1.0f, 1.0f, 1.0f};
    bool m_isWindingUp = false;
};
