/*
 * Shows the figures of a finished level and leads on from there. Awake gathers them from
 * LevelResults and the mail, Start writes them into the texts and records them, and the two click
 * handlers send the next request. m_isGenerator, read in Awake, decides both whether the enemies
 * row is visible and what Continue does.
 */
#include "game/levels/PostLevelManager.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/levels/LevelResults.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/LoadRequests.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkContext.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

namespace {

// A generated level's seed is drawn from [SEED_MIN, SEED_MAX).
constexpr int SEED_MIN = -999999999;
constexpr int SEED_MAX = 999999999;

// An unset text is passed over, so a summary that lacks one label still shows the others.
void Show(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* label = text.get()) {
        label->setText(value);
    }
}

} // namespace

void PostLevelManager::Awake() {
    // The values are matched by position, so they must stay in the order coins, deaths, enemies,
    // time.
    const LevelResults results = LevelResults::ReadForSummary({m_coins, m_deaths, m_enemies, m_time});
    m_coins = results.coins;
    m_deaths = results.deaths;
    m_enemies = results.enemies;
    m_time = results.time;
    // Each read passes the member itself as the default: with no mail, the two flags stay false
    // and the level number stays -1.
    m_end = Mail::GetPackage<bool>(Scenes::POST_LEVEL, MailKeys::END, m_end);
    m_isGenerator = Mail::GetPackage<bool>(Scenes::POST_LEVEL, MailKeys::IS_GENERATOR, m_isGenerator);
    m_levelNumber = Mail::GetPackage<int>(Scenes::POST_LEVEL, MailKeys::LEVEL_NUMBER, m_levelNumber);
    if (m_isGenerator) {
        // Posted here and not in a click handler, so the number is in the generator's mail
        // whichever button is used.
        Mail::AddPackage(Scenes::GENERATOR, MailKeys::LEVEL_NUMBER, m_levelNumber);
    }
}

void PostLevelManager::Start() {
    Show(m_coinText, std::to_string(m_coins));
    Show(m_deathsText, std::to_string(m_deaths));
    Show(m_enemiesText, std::to_string(m_enemies));
    Show(m_timeText, LevelResults::FormatTime(m_time));
    // Hand-made levels count no enemies: their row shows after generated levels only.
    if (engine::ui::Text* enemies = m_enemiesText.get();
        enemies != nullptr && enemies->transform().parent() != nullptr) {
        // The row is the parent of the value text, so switching it off hides the icon and the name
        // as well.
        enemies->transform().parent()->gameObject().SetActive(m_isGenerator);
    }
    engine::EventRecorder::Record("level", {{"event", "summary"},
                                            {"coins", m_coins},
                                            {"deaths", m_deaths},
                                            {"enemies", m_enemies},
                                            {"duration", LevelResults::FormatTime(m_time)},
                                            {"end", m_end}});
}

void PostLevelManager::OnHomeClicked() {
    ServerRequest::Send(ReturnHomeMessage{});
}

void PostLevelManager::OnContinueClicked() {
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    if (m_isGenerator) {
        // The next level is counted from the context and not from m_levelNumber: with 4 as the
        // current level, level 5 is requested, at the same complexity and with a new seed. Without
        // a context nothing is sent and the summary stays open.
        if (context != nullptr) {
            ServerRequest::Send(LoadGeneratorLevelMessage{context->CurrentGeneratorLevel() + 1,
                                                          context->GeneratorComplexity(),
                                                          engine::Random::Range(SEED_MIN, SEED_MAX)});
        }
        return;
    }
    // Generated levels have returned above, so the end flag sends the player home only after other
    // levels.
    if (m_end) {
        ServerRequest::Send(ReturnHomeMessage{});
        return;
    }
    // The level's end has already made the next level the current one.
    if (const LevelItemData* level =
            Context::Instance()->FindLevelViewDataById(Context::Instance()->CurrentLevelId())) {
        // Reached only when the lookup found the level; on null the click does nothing.
        LoadRequests::Level(*level);
    }
}

void PostLevelManager::Describe(nlohmann::json& out) const {
    out["coins"] = m_coins;
    out["deaths"] = m_deaths;
    out["enemies"] = m_enemies;
    out["time"] = LevelResults::FormatTime(m_time);
    out["end"] = m_end;
    out["isGenerator"] = m_isGenerator;
    out["levelNumber"] = m_levelNumber;
}
