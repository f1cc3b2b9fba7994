#pragma once
// The tween module's place in the frame loop: after Update and the routines, every playing tween
// advances by the frame's game time or real time, whichever clock it follows, and the ones that have
// ended are dropped. Tweens made during the frame (in Update, in a routine, or in a tween's own
// callback) start at the end of that same pass, at their start value, and advance from the next frame.

#include "engine/core/EngineSystem.hpp"

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;
class Tween;

class TweenSystem final : public EngineSystem {
public:
    void AfterUpdate() override;
    // One pass with the given seconds of game time and of real time.
    void Update(float gameDeltaTime, float realDeltaTime);

    // Takes a new tween to play; it starts in the next pass.
    void Add(std::shared_ptr<Tween> tween);
    // Kills the playing tweens linked to `target` (sequences are not searched), returning how many.
    int Kill(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens that play on their own (not inside a sequence) and have not ended.
    int activeCount() const;

    // The running engine's tween system; installed on first use when nobody installed one.
    static TweenSystem& Get();

private:
    void StartNewTweens();
    template <class Action> int ForEachActive(Action action);

    std::vector<std::shared_ptr<Tween>> m_tweens;    // playing, in the order made
    std::vector<std::shared_ptr<Tween>> m_newTweens; // made since the last pass
};

// Adds the tween system to the engine (once; a second call returns the first system).
TweenSystem& InstallTweens(Engine& engine);

} // namespace engine
