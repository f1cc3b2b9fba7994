#pragma once
// The summary after a level: this device's coins, deaths, time (and, after a generated level, the
// enemies), then home or on to the next level.

#include "game/core/bus/TimeSpan.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Text;
}

class PostLevelManager : public engine::Component {
public:
    // Settings: the texts that show the figures.
    engine::Ref<engine::ui::Text> m_coinText;
    engine::Ref<engine::ui::Text> m_deathsText;
    engine::Ref<engine::ui::Text> m_timeText;
    engine::Ref<engine::ui::Text> m_enemiesText;
    // The figures before the mail is read, and what a missing piece of mail leaves.
    int m_coins = 0;

    int Coins() const { return m_coins; }
    int Deaths() const { return m_deaths; }
    int Enemies() const { return m_enemies; }
    TimeSpan Time() const { return m_time; }
    bool End() const { return m_end; }
    bool IsGenerator() const { return m_isGenerator; }
    int LevelNumber() const { return m_levelNumber; }

    void OnHomeClicked();
    void OnContinueClicked();

    void Awake() override;
    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    int m_deaths = 0;
    int m_enemies = 0;
    bool m_end = false;
    bool m_isGenerator = false;
    TimeSpan m_time;
    int m_levelNumber = -1;
};
