/*
 * Turns a recipe into float samples in one pass. Mix fixes the clip length and sizes two buffers:
 * events, for notes and timed layers, and sustained, for layers that last a whole loop.
 * RenderLayers and RenderTracks then reduce their material to Note values, and RenderNote adds
 * each one into a buffer. Mix finally joins the buffers, treats the ends and scales the result.
 * The length has to be set before rendering, because LoopAligned reads it to fit rates to the
 * loop.
 */
#include "engine/audio/Synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// How far into its glide a sweep is after `t` of `time` seconds, and where that puts the value.
double Glide(double ratio, double t, double time, bool exponential) {
    // A time of zero means no glide, not an instant jump, and leaving here also avoids dividing by
    // zero below.
    if (time <= 0.0 || ratio == 1.0) {
        return 1.0;
    }
    const double progress = std::min(1.0, t / time);
    // Halfway through a glide to ratio 0.25, the exponential form gives 0.5 and the linear one
    // 0.625.
    return exponential ? std::pow(ratio, progress) : 1.0 + (ratio - 1.0) * progress;
}

// While a cutoff glides, the filter is retuned once per this many frames instead of on every
// sample; at 44100 Hz that is about every 0.7 ms.
constexpr std::size_t FILTER_UPDATE_FRAMES = 32;

} // namespace

std::shared_ptr<const AudioClip> Synthesizer::Render(const SynthRecipe& recipe) {
    Synthesizer synthesizer(recipe);
    return AudioClip::FromFloat(recipe.name, recipe.channels, recipe.sampleRate, synthesizer.Mix());
}

Synthesizer::Synthesizer(const SynthRecipe& recipe)
    : m_recipe(recipe), m_channels(static_cast<std::size_t>(recipe.channels)) {}

// Rounds to the nearest frame. Negative times become 0 first, since converting a negative double
// to an unsigned type is undefined.
std::size_t Synthesizer::Frames(double seconds) const {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * m_recipe.sampleRate)));
}

// The same recipe seed, group and index give the same result, so a clip renders alike each time.
// Group 0 is for layers and tracks count from 1. The result is never 0.
std::uint32_t Synthesizer::SeedFor(std::size_t group, std::size_t index) const {
    std::uint32_t hash = m_recipe.seed * 2654435761u;
    hash ^= static_cast<std::uint32_t>(group + 1) * 2246822519u;
    hash ^= static_cast<std::uint32_t>(index + 1) * 3266489917u;
    hash ^= hash >> 15;
    return hash == 0 ? 1u : hash;
}

double Synthesizer::LoopAligned(double rate) const {
    if (rate <= 0.0) {
        return rate;
    }
    const double loopSeconds = static_cast<double>(m_frames) / m_recipe.sampleRate;
    // In a 2 second loop, 440.3 Hz would make 880.6 cycles; this rounds to 881 and returns 440.5
    // Hz, so the wave ends where it began. A slow rate still gets one full cycle.
    return std::max(1.0, std::round(rate * loopSeconds)) / loopSeconds;
}

void Synthesizer::RenderNote(const Note& note, std::vector<float>& target, bool growable) const {
    const SynthVoice& voice = *note.voice;
    const double sampleRate = m_recipe.sampleRate;
    const bool sustained = note.gate < 0.0f; // no envelope: the layer lasts the whole buffer
    std::size_t frames = sustained ? target.size() / m_channels : Frames(voice.envelope.Length(note.gate));
    // Growing keeps what is already mixed and fills the new part with silence.
    if (growable) {
        target.resize(std::max(target.size(), (note.startFrame + frames) * m_channels), 0.0f);
    }
    const std::size_t available = target.size() / m_channels;
    // A note starting past the end gets no frames; without that test the unsigned subtraction
    // would wrap to a huge count.
    frames = note.startFrame >= available ? 0 : std::min(frames, available - note.startFrame);

    const double vibratoRate = sustained ? LoopAligned(voice.vibrato.rate) : voice.vibrato.rate;
    const double tremoloRate = sustained ? LoopAligned(voice.tremolo.rate) : voice.tremolo.rate;
    // The centre leaves both sides at full level, and panning only lowers the far side: pan 0.5
    // gives left 0.5 and right 1. Mono ignores pan.
    const float left = m_channels == 1 ? 1.0f : std::min(1.0f, 1.0f - note.pan);
    const float right = std::min(1.0f, 1.0f + note.pan);

    Oscillator oscillator(voice.wave, voice.duty, note.seed);
    BiquadFilter filter(voice.filter);
    const bool cutoffGlides = voice.cutoffTime > 0.0f && voice.cutoffRatio != 1.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The first frame sets the cutoff even when it does not glide, so the filter is tuned
        // before its first sample.
        if (i == 0 || (cutoffGlides && i % FILTER_UPDATE_FRAMES == 0)) {
            const double cutoff = voice.cutoff * Glide(voice.cutoffRatio, t, voice.cutoffTime, true);
            filter.SetCutoff(cutoff, voice.resonance, sampleRate);
        }
        double frequency =
            note.frequency * Glide(voice.sweepRatio, t, voice.sweepTime, voice.sweepExponential);
        if (voice.vibrato.depth != 0.0f) {
            // The depth is in semitones, so a depth of 12 swings the pitch between half and
            // double.
            const double semitones = voice.vibrato.depth * std::sin(2.0 * std::numbers::pi * vibratoRate * t);
            frequency *= std::exp2(semitones / 12.0);
        }
        float sample = filter.Process(oscillator.Next(frequency, sampleRate));
        float level = sustained ? 1.0f : voice.envelope.LevelAt(static_cast<float>(t), note.gate);
        if (voice.tremolo.depth != 0.0f) {
            // The wobble runs from 0 to 1, so tremolo only lowers the level: depth 0.5 moves it
            // between 0.5 and 1.
            const double wobble = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * tremoloRate * t);
            level *= static_cast<float>(1.0 - voice.tremolo.depth * wobble);
        }
        sample *= level * note.gain;
        float* frame = &target[(note.startFrame + i) * m_channels];
        // Adds rather than assigns, because voices overlap in the same buffer.
        frame[0] += sample * left;
        if (m_channels == 2) {
            frame[1] += sample * right;
        }
    }
}

void Synthesizer::RenderLayers() {
    for (std::size_t index = 0; index < m_recipe.layers.size(); ++index) {
        const SynthLayer& layer = m_recipe.layers[index];
        const bool wholeLoop = m_recipe.loop && layer.duration < 0.0f;
        // A gate of -1 tells RenderNote to skip the envelope and fill the buffer. In a one-shot
        // clip a negative duration becomes 0 instead, leaving no hold time.
        Note note{
            &layer.voice,        layer.voice.frequency, wholeLoop ? -1.0f : std::max(0.0f, layer.duration),
            Frames(layer.start), layer.voice.volume,    layer.voice.pan,
            SeedFor(0, index)};
        if (wholeLoop) {
            note.frequency = LoopAligned(note.frequency);
            note.startFrame = 0;
            RenderNote(note, m_sustained, false);
        } else {
            // A loop lets tails grow past its end so that Mix can fold them back; a one-shot with
            // a set duration cuts them off.
            RenderNote(note, m_events, m_recipe.loop || m_recipe.duration <= 0.0f);
        }
    }
}

void Synthesizer::RenderTracks() {
    const double stepSeconds = m_recipe.StepSeconds();
    const bool growable = m_recipe.loop || m_recipe.duration <= 0.0f;
    for (std::size_t trackIndex = 0; trackIndex < m_recipe.tracks.size(); ++trackIndex) {
        const SynthTrack& track = m_recipe.tracks[trackIndex];
        for (std::size_t noteIndex = 0; noteIndex < track.notes.size(); ++noteIndex) {
            const SynthNote& played = track.notes[noteIndex];
            for (std::size_t voiceIndex = 0; voiceIndex < track.instrument.size(); ++voiceIndex) {
                const SynthVoice& voice = track.instrument[voiceIndex];
                const double frequency =
                    played.frequency > 0.0f ? played.frequency * voice.ratio : voice.frequency;
                // At tempo 120 with 4 steps per beat a step lasts 0.125 s, so a note at step 6
                // starts at 0.75 s, and a length of 2 with gate 0.85 is held for 0.2125 s. The
                // seed index leaves room for 16 voices per note; a larger instrument would share
                // indices with the next note.
                const Note note{&voice,
                                frequency,
                                static_cast<float>(played.length * stepSeconds * m_recipe.gate),
                                Frames(played.step * stepSeconds),
                                voice.volume * track.volume * played.velocity,
                                std::clamp(voice.pan + track.pan, -1.0f, 1.0f),
                                SeedFor(trackIndex + 1, noteIndex * 16 + voiceIndex)};
                RenderNote(note, m_events, growable);
            }
        }
    }
}

std::vector<float> Synthesizer::Mix() {
    if (m_recipe.duration > 0.0f) {
        m_frames = Frames(m_recipe.duration);
    } else if (m_recipe.loop) {
        m_frames = Frames(m_recipe.steps * m_recipe.StepSeconds());
    }
    if (m_recipe.loop) {
        // The cross-fade cannot be longer than the loop, which keeps the blend below within the
        // sustained buffer.
        m_crossfadeFrames = std::min(m_frames, Frames(m_recipe.crossfade));
        m_sustained.assign((m_frames + m_crossfadeFrames) * m_channels, 0.0f);
        m_events.assign(m_frames * m_channels, 0.0f);
    } else {
        m_events.assign(m_frames * m_channels, 0.0f);
    }
    RenderLayers();
    RenderTracks();
    if (!m_recipe.loop) {
        // A one-shot without a duration starts with an empty buffer, so its length is known only
        // once everything is rendered.
        m_frames = m_events.size() / m_channels;
    }

    const std::size_t loopSamples = m_frames * m_channels;
    std::vector<float> mix(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(loopSamples));
    if (m_recipe.loop && loopSamples > 0) {
        // Tails that ran past the loop's end sound again from its start (several times for a tail
        // longer than the loop).
        for (std::size_t i = loopSamples; i < m_events.size(); ++i) {
            // With a mono loop of 1000 frames, sample 2300 lands on 300. The loop holds whole
            // frames, so left and right never swap.
            mix[i % loopSamples] += m_events[i];
        }
        // The start of the whole-loop layers fades in under their continuation past the end.
        const std::size_t crossfadeSamples = m_crossfadeFrames * m_channels;
        for (std::size_t i = 0; i < loopSamples; ++i) {
            float sustained = m_sustained[i];
            if (i < crossfadeSamples) {
                const float weight =
                    static_cast<float>(i / m_channels) / static_cast<float>(m_crossfadeFrames);
                // At the first frame the weight is 0, so what sounds is the sample that directly
                // follows the loop's last one. The weight then rises until the layer's own start
                // has taken over. Dividing by the channel count gives both sides of a frame the
                // same weight.
                sustained = sustained * weight + m_sustained[i + loopSamples] * (1.0f - weight);
            }
            mix[i] += sustained;
        }
    } else {
        // A short fade at the end, so a clip cut off by its duration never ends in a click.
        const std::size_t fadeFrames = std::min(m_frames, Frames(0.003));
        for (std::size_t frame = 0; frame < fadeFrames; ++frame) {
            // Counts back from the end, so the very last frame is multiplied by 0.
            const float weight = static_cast<float>(frame) / static_cast<float>(fadeFrames);
            for (std::size_t channel = 0; channel < m_channels; ++channel) {
                mix[(m_frames - 1 - frame) * m_channels + channel] *= weight;
            }
        }
    }

    float loudest = 0.0f;
    for (const float sample : mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent mix is left alone, as there is no level to divide by. Quiet clips are raised too: a
    // loudest sample of 0.25 with peak 0.85 is scaled by 3.4.
    if (loudest > 0.0f) {
        const float scale = std::clamp(m_recipe.peak, 0.0f, 0.99f) / loudest;
        for (float& sample : mix) {
            sample *= scale;
        }
    }
    return mix;
}

} // namespace engine
