#pragma once
// The manager of a generated level: it takes the level's number, complexity and seed from the network
// context, counts this device's coins, deaths and enemies, ends the level on the host when a player
// reaches the exit, and on every device hands the results to the summary and banks the coins.
//
// The generator that builds the level from complexity and seed arrives with its own issue; until then
// the scene shows its shell.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"

#include <string>

class GeneratorManager : public engine::Component, public Messenger::Listener {
public:
    // Setting: the localization key of the word shown before the level's number.
    std::string m_generatorKey = "ui.generator.title";

    int Coins() const { return m_coins; }
    int Deaths() const { return m_deaths; }
    int Enemies() const { return m_enemies; }
    int LevelNumber() const { return m_levelNumber; }
    int Complexity() const { return m_complexity; }
    int Seed() const { return m_seed; }

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    void ServerOnLevelEnded();
    void ClientOnPlayerRespawned();
    void ClientOnCoinCollected();
    void ClientOnEnemyDied();
    void OnGameEnded();

    int m_coins = 0;
    int m_deaths = 0;
    int m_enemies = 0;
    int m_levelNumber = -1;
    int m_complexity = -1;
    int m_seed = -1;
    // Seconds of real time when the scene started.
    double m_startTime = 0.0;
    bool m_ended = false;
};
