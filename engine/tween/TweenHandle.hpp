#pragma once
// What callers keep of a tween they started: a weak handle that reads as ended once the tween has
// completed or been killed, so stopping "the running animation, if any" is always safe.

#include "engine/tween/Tween.hpp"

#include <memory>

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : m_tween(tween.weak_from_this()) {}

    // The tween while it is still playing (or waiting for its delay); none once it has ended.
    Tween* get() const {
        const std::shared_ptr<Tween> tween = m_tween.lock();
        return tween && tween->isActive() ? tween.get() : nullptr;
    }
    bool isActive() const { return get() != nullptr; }
    // See `Tween::Kill`; nothing happens when the tween has already ended.
    void Kill(bool complete = false) const {
        if (Tween* tween = get()) {
            tween->Kill(complete);
        }
    }

private:
    std::weak_ptr<Tween> m_tween;
};

} // namespace engine
