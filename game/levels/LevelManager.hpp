#pragma once
// The manager of a hand-made level: it counts this device's coins and deaths while the level runs,
// ends the level for everybody when a player reaches the exit (on the host), and on every device
// hands the results to the summary through scene mail, unlocks the next level and banks the coins.
//
// The level it plays is the game context's current level when the scene starts; the network context
// moves the current level on as the level ends, so the manager keeps its own. After the catalogue's
// last level the summary is told that there is nothing to continue with.

#include "game/core/bus/Messenger.hpp"
#include "game/core/data/LevelViewData.hpp"

#include "engine/core/Component.hpp"

#include <string>

class LevelManager : public engine::Component, public Messenger::Listener {
public:
    // Setting: the localization key of the word shown before the level's number.
    std::string m_levelText = "ui.level.title";

    int Coins() const { return m_coins; }
    int Deaths() const { return m_deaths; }
    int Enemies() const { return m_enemies; }
    int LevelNumber() const { return m_levelNumber; }

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    void OnLevelEnded();
    void OnCoinCollected();
    void OnPlayerRespawned();
    void OnGameEnded();
    // The catalogue's level after the one this scene plays, if any.
    const LevelItemData* NextLevel() const;

    int m_coins = 0;
    int m_deaths = 0;
    int m_enemies = 0;
    int m_levelNumber = -1;
    int m_levelId = -1;
    // Seconds of real time when the scene started.
    double m_startTime = 0.0;
    // The end is announced once, however many players touch the exit before everybody leaves.
    bool m_ended = false;
};
