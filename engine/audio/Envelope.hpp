#pragma once
// An attack-decay-sustain-release envelope: the loudness of one synthesised note over its life.
//
// The note is held ("gated") for `gate` seconds: the level rises linearly to 1 over `attack`, falls
// to `sustain` over `decay` and stays there; when the gate closes it falls to 0 over `release`, from
// wherever it was. Decay and release follow a quadratic curve, which sounds like a natural fade.

namespace engine {

struct Envelope {
    float attack = 0.005f; // seconds
    float decay = 0.1f;    // seconds
    float sustain = 0.7f;  // level, 0 to 1
    float release = 0.08f; // seconds

    // The level `t` seconds after the note began, for a note held `gate` seconds.
    float LevelAt(float t, float gate) const;
    // Seconds from the note's start until it has faded out.
    float Length(float gate) const { return gate + release; }

private:
    float HeldLevelAt(float t) const;
};

} // namespace engine
