#pragma once
// Renders a recipe into a clip: every layer and every note of every track is synthesised voice by
// voice (oscillator, pitch sweep and vibrato, filter, envelope, tremolo, pan) and mixed; a looping
// clip is folded so it repeats without a seam; the mix is then scaled so that its loudest sample
// sits at the recipe's peak, which keeps every clip clear of clipping.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SynthRecipe.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Synthesizer {
public:
    static std::shared_ptr<const AudioClip> Render(const SynthRecipe& recipe);

private:
    // One voice to render: what, at which pitch, for how long, where in the buffer.
    struct Note {
        const SynthVoice* voice;
        double frequency; // Hz, before the voice's sweep and vibrato
        float gate;       // seconds held
        std::size_t startFrame;
        float gain;
        float pan;
        std::uint32_t seed;
    };

    explicit Synthesizer(const SynthRecipe& recipe);

    std::vector<float> Mix();
    void RenderLayers();
    void RenderTracks();
    // Writes the voice into `target` (interleaved), growing it when `growable`, else truncating.
    void RenderNote(const Note& note, std::vector<float>& target, bool growable) const;
    // For a voice that lasts a whole loop: its rates rounded to whole cycles per loop.
    double LoopAligned(double rate) const;
    std::uint32_t SeedFor(std::size_t group, std::size_t index) const;
    std::size_t Frames(double seconds) const;

    const SynthRecipe& m_recipe;
    const std::size_t m_channels;
    // Frames of the clip; for a looping clip, of one loop.
    std::size_t m_frames = 0;
    std::size_t m_crossfadeFrames = 0;
    // Notes and timed layers; in a loop their tails past the end are folded onto the start.
    std::vector<float> m_events;
    // Layers that sound through the whole loop, rendered one cross-fade longer than the loop.
    std::vector<float> m_sustained;
};

} // namespace engine
