// Fuzzes the reader of sound recipes: any bytes must give a recipe (or a refusal) with errors, never
// a crash, and every value it gives must stay inside the reader's bounds. Short recipes are also
// rendered, at the lowest sample rate, so the synthesiser meets what the reader lets through.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/RecipeReader.hpp"
#include "engine/audio/Synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// An upper bound, in seconds, of the clip the recipe renders.
double Length(const engine::SynthRecipe& recipe) {
    double seconds = std::max<double>(recipe.duration, recipe.steps * recipe.StepSeconds());
    for (const engine::SynthLayer& layer : recipe.layers) {
        const engine::Envelope& envelope = layer.voice.envelope;
        seconds = std::max<double>(seconds, layer.start + std::max(layer.duration, 0.0f) + envelope.attack +
                                                envelope.decay + envelope.release);
    }
    for (const engine::SynthTrack& track : recipe.tracks) {
        for (const engine::SynthVoice& voice : track.instrument) {
            seconds += voice.envelope.attack + voice.envelope.decay + voice.envelope.release;
        }
    }
    return seconds;
}

// Renders only what takes a moment: a fuzzer that spends seconds on one input finds little.
constexpr double MAX_RENDERED_SECONDS = 0.5;
constexpr std::size_t MAX_RENDERED_NOTES = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::RecipeReader reader("fuzz", text);
    if (!reader.recipe()) {
        return 0;
    }
    engine::SynthRecipe recipe = *reader.recipe();
    const bool bounded = recipe.sampleRate >= 8000 && recipe.sampleRate <= 96000 && recipe.channels >= 1 &&
                         recipe.channels <= 2 && recipe.steps >= 0 && recipe.steps <= 4096 &&
                         recipe.layers.size() <= 64 && recipe.tracks.size() <= 64 &&
                         std::isfinite(recipe.peak) && std::isfinite(recipe.duration);
    if (!bounded) {
        __builtin_trap();
    }
    std::size_t notes = recipe.layers.size();
    for (const engine::SynthTrack& track : recipe.tracks) {
        notes += track.notes.size() * track.instrument.size();
    }
    if (Length(recipe) > MAX_RENDERED_SECONDS || notes > MAX_RENDERED_NOTES) {
        return 0;
    }
    recipe.sampleRate = 8000;
    const auto clip = engine::Synthesizer::Render(recipe);
    if (!clip || !std::ranges::all_of(clip->samples(), [](float sample) { return std::isfinite(sample); })) {
        __builtin_trap();
    }
    return 0;
}
