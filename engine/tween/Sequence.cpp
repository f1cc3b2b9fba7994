/*
 * Keeps items sorted by start time and plays the stretch between two positions by seeking child
 * tweens and firing callbacks. The building methods check with Editable, and for tweens CanAdopt,
 * before Place adds the item. During play, Tween calls Render for each stretch and RewindContent
 * before a restarting loop.
 */
#include "engine/tween/Sequence.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

bool Sequence::Editable() const {
    if (m_entered || m_killed) {
        Log::Error("A sequence cannot change once it has started playing or has ended; add its items in the "
                   "frame it is made");
        return false;
    }
    return true;
}

bool Sequence::CanAdopt(const Tween& tween) const {
    if (tween.m_parent != nullptr) {
        Log::Error("This tween is already in a sequence; a tween can be put into one sequence only");
        return false;
    }
    if (tween.m_entered || tween.m_killed) {
        Log::Error("A tween that has started playing or has ended cannot be put into a sequence; put it in "
                   "the frame it is made");
        return false;
    }
    // Walks outward through the parents: if A holds B, B.Append(A) stops here, as the two would
    // otherwise own each other and never be freed.
    for (const Tween* node = this; node != nullptr; node = node->m_parent) {
        if (node == &tween) {
            Log::Error("A sequence cannot be put into itself or into a sequence inside it");
            return false;
        }
    }
    return true;
}

void Sequence::Place(Item item) {
    if (item.tween) {
        Tween& tween = *item.tween;
        tween.m_parent = this;
        if (tween.m_loops == INFINITE_LOOPS) {
            Log::Warning("A tween that loops forever plays once inside a sequence");
            tween.m_loops = 1;
        }
        // The length is read only here, so a tween's delay, loops and contents must be set before
        // it is put in.
        m_duration = std::max(m_duration, item.start + tween.fullDuration());
    } else {
        m_duration = std::max(m_duration, item.start);
    }
    // Lands behind items of equal start, which keeps them in the order added.
    const auto after = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                                        [](float start, const Item& other) { return start < other.start; });
    m_items.insert(after, std::move(item));
}

Sequence& Sequence::Append(Tween& tween) {
    if (Editable() && CanAdopt(tween)) {
        // Taken before Place lengthens the timeline: with 2 seconds there, a 1.5 second tween
        // starts at 2, as does a following Join, and m_duration becomes 3.5.
        m_lastStart = m_duration;
        Place({m_duration, tween.shared_from_this(), {}});
    }
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (Editable() && CanAdopt(tween)) {
        Place({m_lastStart, tween.shared_from_this(), {}});
    }
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    if (Editable() && CanAdopt(tween)) {
        // A NaN start would break the sorted order that Place searches.
        Place({std::isfinite(time) ? std::max(0.0f, time) : 0.0f, tween.shared_from_this(), {}});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Editable() && std::isfinite(seconds) && seconds > 0.0f) {
        m_duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(m_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (Editable() && callback) {
        Place({std::isfinite(time) ? std::max(0.0f, time) : 0.0f, nullptr, std::move(callback)});
    }
    return *this;
}

void Sequence::Render(float from, float to) {
    from = EasedPosition(from);
    to = EasedPosition(to);
    // Compared after easing, since an overshooting ease can move back while time goes on.
    if (to >= from) {
        RenderForward(from, to);
    } else {
        RenderBackward(from, to);
    }
}

void Sequence::RenderForward(float from, float to) {
    for (std::size_t i = 0; i < m_items.size() && !m_killed; ++i) {
        const Item& item = m_items[i];
        if (item.start > to) {
            return;
        }
        if (item.tween) {
            item.tween->Seek(to - item.start);
        } else if (from < item.start) {
            // Fires for from < start <= to: a callback at 2 runs on 1.5 to 2, not again on 2 to
            // 2.5. BEFORE_START lies below 0, so one at 0 fires too.
            item.callback();
        }
    }
}

void Sequence::RenderBackward(float from, float to) {
    for (std::size_t i = m_items.size(); i-- > 0 && !m_killed;) {
        const Item& item = m_items[i];
        if (item.tween) {
            // A tween not yet entered has nothing to undo, and seeking could start it.
            if (item.tween->m_entered) {
                item.tween->Seek(to - item.start);
            }
        } else if (to <= item.start && item.start < from) {
            item.callback();
        }
    }
}

void Sequence::RewindContent() {
    for (std::size_t i = m_items.size(); i-- > 0;) {
        if (m_items[i].tween) {
            // Reset runs no callbacks and clears m_entered, so the next loop enters the tween
            // afresh.
            m_items[i].tween->Reset();
        }
    }
}

} // namespace engine
