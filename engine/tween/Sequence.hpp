#pragma once
// A timeline of tweens and callbacks that plays as one tween: loops, delay, clock, kill and
// OnComplete apply to the whole. Items are placed at times on the timeline: `Append` puts a tween at
// the end of what is there, `Join` at the start of the item appended last (so they play together),
// `Insert` at a given time; intervals and callbacks work the same way. When one frame passes several
// items, they play in timeline order, so callbacks always run in order and after the tweens before
// them have reached their end.
//
// A sequence takes over the tweens put into it: they stop playing on their own and follow the
// sequence's clock and lifetime. A tween can join only one sequence, only before it starts playing;
// a tween that loops forever plays once inside a sequence. The timeline is fixed once the sequence
// starts playing.

#include "engine/tween/Tween.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(Ease::Linear) {}

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

protected:
    float contentDuration() const override { return m_duration; }
    void Render(float from, float to) override;
    void RewindContent() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween; // none for a callback
        std::function<void()> callback;
    };

    // Whether the timeline may still change; reports why not.
    bool Editable() const;
    bool CanAdopt(const Tween& tween) const;
    void Place(Item item);
    void RenderForward(float from, float to);
    void RenderBackward(float from, float to);

    std::vector<Item> m_items; // by start time, in the order added among equal times
    float m_duration = 0.0f;
    float m_lastStart = 0.0f; // where the tween appended last starts, for Join
};

} // namespace engine
