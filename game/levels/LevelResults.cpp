/*
 * Carries a level's figures from the level scene to the summary. Now works out the duration,
 * Finish writes the figures to the summary's mail and banks the coins, and ReadForSummary reads
 * the same keys back.
 */
#include "game/levels/LevelResults.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/Time.hpp"

LevelResults LevelResults::Now(int coins, int deaths, int enemies, double startTime) {
    // The start time has to come from this same unscaled clock. The values fill the fields by
    // position, so their order has to follow the struct's.
    return {coins, deaths, enemies, TimeSpan::FromSeconds(engine::Time::unscaledTimeAsDouble() - startTime)};
}

// Meant to run once per level, since each call adds the coins again.
void LevelResults::Finish() const {
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::COINS, coins);
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::DEATHS, deaths);
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::TIME, time);
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::ENEMIES, enemies);
    engine::EventRecorder::Record("level", {{"event", "end"},
                                            {"coins", coins},
                                            {"deaths", deaths},
                                            {"enemies", enemies},
                                            {"duration", FormatTime(time)}});
    Context::Data().AddCoins(coins);
    // Saved after the coins are added, so that the stored game includes them.
    Context::Instance()->Save();
}

LevelResults LevelResults::ReadForSummary(const LevelResults& defaults) {
    return {Mail::GetPackage<int>(Scenes::POST_LEVEL, MailKeys::COINS, defaults.coins),
            Mail::GetPackage<int>(Scenes::POST_LEVEL, MailKeys::DEATHS, defaults.deaths),
            Mail::GetPackage<int>(Scenes::POST_LEVEL, MailKeys::ENEMIES, defaults.enemies),
            Mail::GetPackage<TimeSpan>(Scenes::POST_LEVEL, MailKeys::TIME, defaults.time)};
}

std::string LevelResults::FormatTime(TimeSpan time) {
    std::string text = time.ToString();
    // The standard text ends in ".fffffff" when there is a fraction; a day count before the hours
    // also ends in a dot, so only a dot after the seconds' colon goes.
    const std::size_t colon = text.rfind(':');
    // Searching from the last colon, "01:02:03.5000000" is cut, not rounded, to "01:02:03", while
    // the dot after the day in "1.02:03:04" lies before that colon and stays.
    const std::size_t dot = text.find('.', colon == std::string::npos ? 0 : colon);
    if (dot != std::string::npos) {
        text.erase(dot);
    }
    return text;
}
