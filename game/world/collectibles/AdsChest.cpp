/*
 * Builds the advert chest and switches it between hidden and shown. Two conditions gate it:
 * m_isReady, which a paid advert clears and the Reload routine sets again, and
 * RewardedAdvertReady. The CheckReadiness routine polls both and calls Activate or Deactivate when
 * the result differs from m_isActive, while OnAdsShown hides the chest at once without waiting for
 * the next poll.
 */
#include "game/world/collectibles/AdsChest.hpp"

#include "game/effects/EffectCopy.hpp"
#include "game/world/collectibles/IdleMotion.hpp"
#include "game/world/mechanisms/MechanismParts.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/Collider2D.hpp"

#include <nlohmann/json.hpp>

namespace {

constexpr engine::Vector2 ADS_CHEST_REST_SCALE{1.0f, 1.05f};
constexpr engine::Vector2 ADS_CHEST_SQUASHED_SCALE{1.05f, 0.95f};
constexpr float ADS_CHEST_CELL_FLOOR = -0.5f;
constexpr int ADS_CHEST_SORTING_ORDER = 6;

void BuildAdsChest(engine::GameObject& root) {
    // The offset of 0.4 is half the sensor's height of 0.8, so the sensor stands on the cell floor
    // and reaches from -0.5 to 0.3.
    MechanismParts::AddSensorBody(root, {0.9f, 0.8f}, {0.0f, ADS_CHEST_CELL_FLOOR + 0.4f});
    engine::GameObject& content = engine::GameObject::Create("Content", &root.transform());
    // The content's origin lies on the floor, so the idle scaling moves the chest's top and leaves
    // its foot in place.
    content.transform().setLocalPosition({0.0f, ADS_CHEST_CELL_FLOOR, 0.0f});
    MechanismParts::AddPicture(content, "ads_chest", {0.5f, 0.0f}, ADS_CHEST_SORTING_ORDER);
    auto& chest = root.AddComponent<AdsChest>();
    chest.m_content = content.transform();
    chest.m_coinsParticlePfb = MechanismParts::AddEffectModel(
        root, "CoinsBurst",
        MechanismParts::Sparkles(40, 9.0f, engine::Color::FromHex("#fff7e6"), engine::Color::FromHex("#ffc93c")),
        "coin");
}

} // namespace

void AdsChest::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), BuildAdsChest);
}

bool AdsChest::RewardedAdvertReady() {
    // Shared by all chests, so the message is logged once per run, also when Describe is the first
    // to ask.
    static bool reported = false;
    if (!reported) {
        engine::Log::Info("AdsChest: no rewarded advert is available");
        reported = true;
    }
    return false;
}

const Messenger::HandlerTable& AdsChest::handlerTable() const {
    static const Messenger::HandlerTable table{{Events::ClientOnAdsShowed, &AdsChest::OnAdsShown}};
    return table;
}

void AdsChest::Awake() {
    Messenger::RegisterAll(this);
    m_collider = GetComponent<engine::Collider2D>();
    m_isActive = true;
    Deactivate();
}

void AdsChest::Start() {
    if (m_content) {
        IdleMotion::Start(*m_content, ADS_CHEST_REST_SCALE, ADS_CHEST_SQUASHED_SCALE);
    }
    StartRoutine("CheckReadiness", CheckReadiness());
}

engine::Routine AdsChest::CheckReadiness() {
    while (true) {
        if (m_isReady && RewardedAdvertReady()) {
            if (!m_isActive) {
                Activate();
            }
        } else if (m_isActive) {
            Deactivate();
        }
        // With updateTime at 5 seconds, a change that comes just after a poll is noticed almost 5
        // seconds later.
        co_await engine::WaitForSeconds{updateTime};
    }
}

void AdsChest::Activate() {
    m_isActive = true;
    if (m_content) {
        m_content->gameObject().SetActive(true);
    }
    if (m_collider) {
        m_collider->setEnabled(true);
    }
}

// The root stays active: only the picture's object and the collider are switched, and a missing
// one is skipped.
void AdsChest::Deactivate() {
    m_isActive = false;
    if (m_content) {
        m_content->gameObject().SetActive(false);
    }
    if (m_collider) {
        m_collider->setEnabled(false);
    }
}

void AdsChest::OnAdsShown() {
    if (m_coinsParticlePfb && m_content) {
        EffectCopy::Instantiate(*m_coinsParticlePfb, m_content->position());
    }
    m_isReady = false;
    Deactivate();
    StartRoutine("Reload", Reload());
}

engine::Routine AdsChest::Reload() {
    co_await engine::WaitForSeconds{m_reloadTime};
    m_isReady = true;
}

void AdsChest::Describe(nlohmann::json& out) const {
    out["active"] = m_isActive;
    out["ready"] = m_isReady;
    out["advert"] = RewardedAdvertReady();
}
