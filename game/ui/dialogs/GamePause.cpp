/*
 * `Stop` and `Resume` set the global time scale outright and count no callers, so one `Resume`
 * restarts game time however many `Stop` calls came before.
 */
#include "game/ui/dialogs/GamePause.hpp"

#include "game/core/audio/AudioManager.hpp"

#include "engine/core/Time.hpp"

void GamePause::Stop() {
    engine::Time::setTimeScale(0.0f);
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->PauseAll(Kelp::Audio::AudioType::Sound);
    }
}

void GamePause::Resume() {
    engine::Time::setTimeScale(1.0f);
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->ResumeAll(Kelp::Audio::AudioType::Sound);
    }
}
