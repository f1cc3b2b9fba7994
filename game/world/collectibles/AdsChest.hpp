#pragma once
// The advert chest: hidden at first, it shows itself while it is ready and a rewarded advert can be
// shown, and hides again for `m_reloadTime` after each advert that paid out on this device (the bus
// event "ClientOnAdsShowed"), in a burst of coins. It checks every `updateTime` seconds. What touching
// it does (offering the advert) is up to the other components of its object.
//
// Until the game has an advertising layer, no rewarded advert is ever available, so the chest stays
// hidden; it says so once in the log.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
class Transform;
} // namespace engine

class AdsChest final : public engine::Component, public Messenger::Listener {
public:
    static constexpr std::string_view TEMPLATE_NAME = "AdsChest";
    static void RegisterTemplate();
    static constexpr float updateTime = 5.0f;

    // Settings.
    engine::Ref<engine::Transform> m_content;
    engine::Ref<engine::GameObject> m_coinsParticlePfb;
    float m_reloadTime = 60.0f;

    bool IsActive() const { return m_isActive; }
    bool IsReady() const { return m_isReady; }
    // Whether a rewarded advert can be shown now.
    static bool RewardedAdvertReady();

    void Activate();
    void Deactivate();
    // Handler of "ClientOnAdsShowed".
    void OnAdsShown();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine CheckReadiness();
    engine::Routine Reload();

    engine::Ref<engine::Collider2D> m_collider;
    bool m_isReady = false;
    bool m_isActive = false;
};
