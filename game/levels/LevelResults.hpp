#pragma once
// What a finished level hands to the summary scene through its scene mail: this device's coins,
// deaths, enemies and the time the level took.

#include "game/core/bus/TimeSpan.hpp"

#include <string>

struct LevelResults {
    int coins = 0;
    int deaths = 0;
    int enemies = 0;
    TimeSpan time;

    // The results of a level that started at `startTime` (seconds of real time) and ends now.
    static LevelResults Now(int coins, int deaths, int enemies, double startTime);

    // Hands the results to the summary scene's mail (and to the "level" end event of the run's
    // record), then adds the coins to the saved game and saves it.
    void Finish() const;
    // The summary's mail, each figure defaulting to the one given.
    static LevelResults ReadForSummary(const LevelResults& defaults);
    // The time as the summary shows it: hours, minutes and seconds, the fraction dropped ("01:02:03").
    static std::string FormatTime(TimeSpan time);
};
