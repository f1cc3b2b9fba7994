#include "engine/tween/TweenSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/Tween.hpp"

#include <algorithm>

namespace engine {

namespace {
// Callbacks that keep making tweens that complete at once could start tweens for ever; a pass stops
// after this many rounds and leaves the rest for the next frame.
constexpr int MAX_START_ROUNDS = 16;

bool Ended(const std::shared_ptr<Tween>& tween) {
    return !tween->isActive() || tween->isNested();
}
} // namespace

void TweenSystem::AfterUpdate() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::Update(float gameDeltaTime, float realDeltaTime) {
    // By index over the tweens that were playing when the pass began: callbacks may add tweens.
    const std::size_t playing = m_tweens.size();
    for (std::size_t i = 0; i < playing; ++i) {
        const std::shared_ptr<Tween> tween = m_tweens[i];
        if (!Ended(tween)) {
            tween->Advance(tween->realTime() ? realDeltaTime : gameDeltaTime);
            if (tween->elapsed() >= tween->fullDuration()) {
                tween->Kill();
            }
        }
    }
    StartNewTweens();
    std::erase_if(m_tweens, Ended);
}

void TweenSystem::StartNewTweens() {
    for (int round = 0; round < MAX_START_ROUNDS && !m_newTweens.empty(); ++round) {
        std::vector<std::shared_ptr<Tween>> batch;
        batch.swap(m_newTweens);
        for (const std::shared_ptr<Tween>& tween : batch) {
            if (Ended(tween)) {
                continue;
            }
            m_tweens.push_back(tween);
            tween->Advance(0.0f);
            if (tween->elapsed() >= tween->fullDuration()) {
                tween->Kill();
            }
        }
    }
}

void TweenSystem::Add(std::shared_ptr<Tween> tween) {
    m_newTweens.push_back(std::move(tween));
}

template <class Action> int TweenSystem::ForEachActive(Action action) {
    int count = 0;
    // Copies: killing with `complete` runs callbacks, which may make new tweens.
    std::vector<std::shared_ptr<Tween>> all = m_tweens;
    all.insert(all.end(), m_newTweens.begin(), m_newTweens.end());
    for (const std::shared_ptr<Tween>& tween : all) {
        if (!Ended(tween) && action(*tween)) {
            ++count;
        }
    }
    return count;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    return ForEachActive([&target, complete](Tween& tween) {
        if (tween.target() != &target) {
            return false;
        }
        tween.Kill(complete);
        return true;
    });
}

void TweenSystem::KillAll(bool complete) {
    ForEachActive([complete](Tween& tween) {
        tween.Kill(complete);
        return true;
    });
}

int TweenSystem::activeCount() const {
    const auto count = [](const std::vector<std::shared_ptr<Tween>>& tweens) {
        return std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return !Ended(tween); });
    };
    return static_cast<int>(count(m_tweens) + count(m_newTweens));
}

TweenSystem& TweenSystem::Get() {
    return InstallTweens(Engine::Get());
}

TweenSystem& InstallTweens(Engine& engine) {
    if (TweenSystem* existing = engine.GetSystem<TweenSystem>()) {
        return *existing;
    }
    return engine.AddSystem(std::make_unique<TweenSystem>());
}

} // namespace engine
