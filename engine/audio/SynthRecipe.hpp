#pragma once
// The description of one synthesised clip, as read from a JSON recipe: what to play, not samples.
//
// A clip mixes layers and tracks. A layer is one voice played once, from `start` for `duration`
// seconds (a sound effect is usually a few layers: a tone, a click, a noise burst). A track plays an
// instrument (one or more voices sounding together) along a step sequence, the way music is written:
// the clip's tempo and steps per beat give every step its time. A looping clip is made so that its
// end runs into its start without a seam: note tails that pass the end sound again at the start, and
// layers that last the whole loop are cross-faded across the loop point.

#include "engine/audio/BiquadFilter.hpp"
#include "engine/audio/Envelope.hpp"
#include "engine/audio/Oscillator.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A periodic change of pitch (vibrato, depth in semitones) or of loudness (tremolo, depth 0 to 1).
struct Modulation {
    float rate = 0.0f; // Hz
    float depth = 0.0f;
};

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f; // Hz; for noise the hold rate, 0 for white noise
    float ratio = 1.0f;       // in a track: the voice sounds at the note's frequency times this
    float duty = 0.5f;        // square waves only
    // Pitch sweep: the frequency glides to `sweepRatio` times its start over `sweepTime` seconds.
    float sweepRatio = 1.0f;
    float sweepTime = 0.0f;
    bool sweepExponential = true; // glide evenly in pitch (true) or in Hz (false)
    Modulation vibrato;
    Modulation tremolo;
    Envelope envelope;
    FilterType filter = FilterType::None;
    float cutoff = 1000.0f;   // Hz
    float cutoffRatio = 1.0f; // the cutoff glides to cutoff times this over `cutoffTime`
    float cutoffTime = 0.0f;
    float resonance = 0.707f;
    float volume = 1.0f;
    float pan = 0.0f; // -1 left, 0 centre, 1 right; stereo clips only
};

struct SynthLayer {
    SynthVoice voice;
    float start = 0.0f; // seconds
    // Seconds the voice is held before its release; below 0 in a looping clip: the whole loop.
    float duration = 0.1f;
};

struct SynthNote {
    int step = 0;
    int length = 1;         // steps
    float frequency = 0.0f; // Hz; 0 for a drum hit, which sounds at each voice's own frequency
    float velocity = 1.0f;
};

struct SynthTrack {
    std::vector<SynthVoice> instrument;
    std::vector<SynthNote> notes;
    float volume = 1.0f;
    float pan = 0.0f;
};

struct SynthRecipe {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    bool loop = false;
    // Seconds; 0 or less: as long as the longest layer (one-shot) or the step sequence (tracks).
    float duration = 0.0f;
    // The clip is scaled so its loudest sample reaches this, well under full scale.
    float peak = 0.85f;
    std::uint32_t seed = 1;
    // Seconds over which a looping clip's whole-loop layers are cross-faded at the loop point.
    float crossfade = 0.05f;
    std::vector<SynthLayer> layers;

    float tempo = 120.0f; // beats per minute
    int stepsPerBeat = 4;
    int steps = 0;      // length of the sequence in steps
    float gate = 0.85f; // fraction of its steps a note is held before its release
    std::vector<SynthTrack> tracks;

    float StepSeconds() const { return 60.0f / tempo / static_cast<float>(stepsPerBeat); }
};

} // namespace engine
