#pragma once
// Reads a synthesis recipe from JSON text. The reader is forgiving in the way a game must be: a
// field of the wrong type, out of range or misspelt gives an error message and the field's default,
// and the rest of the recipe is still read; only text that is not a JSON object yields no recipe.
// Every size and time is bounded, so no recipe can ask for an unreasonable amount of audio.
//
// Recipe (all fields optional):
//   { "sampleRate": 44100, "channels": 1, "loop": false, "duration": 0.3, "peak": 0.85, "seed": 1,
//     "crossfade": 0.05,
//     "layers": [ VOICE + { "start": 0, "duration": 0.1 } ],
//     "tempo": 120, "stepsPerBeat": 4, "steps": 64, "gate": 0.85,
//     "instruments": { "lead": VOICE or [VOICE, ...] },
//     "tracks": [ { "instrument": "lead", "volume": 1, "pan": 0, "pattern": "C5 - E5 . | x . X ." } ] }
// VOICE:
//   { "wave": "sine|square|triangle|saw|noise", "frequency": 440 or "A4", "ratio": 1, "detune": 0,
//     "duty": 0.5, "sweep": { "to": 220 or "A3", "ratio": 0.5, "time": 0.2, "curve": "exp|linear" },
//     "vibrato": { "rate": 6, "depth": 0.3 }, "tremolo": { "rate": 8, "depth": 0.5 },
//     "envelope": { "attack": 0.005, "decay": 0.1, "sustain": 0.7, "release": 0.08 },
//     "filter": { "type": "lowpass|highpass|bandpass", "cutoff": 1000, "to": 300, "time": 0.2, "q": 0.7 },
//     "volume": 1, "pan": 0 }
// Pattern tokens, one per step: a note ("C#5") or chord ("C4+E4+G4"), "-" to hold the previous
// note one more step, "." for a rest, "x" / "X" for a soft / accented drum hit; "|" marks bars and
// is skipped. A pattern shorter than the sequence repeats.

#include "engine/audio/SynthRecipe.hpp"
#include "engine/core/JsonReader.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RecipeReader {
public:
    // `name` names the clip and prefixes every error message.
    RecipeReader(std::string name, std::string_view text);
    // The field reader reports into this object.
    RecipeReader(const RecipeReader&) = delete;
    RecipeReader& operator=(const RecipeReader&) = delete;

    // The recipe, or none when the text is not a JSON object.
    const std::optional<SynthRecipe>& recipe() const { return m_recipe; }
    const std::vector<std::string>& errors() const { return m_errors; }

    // The frequency in Hz of a note name such as "A4" (440) or "C#5"; none if it is not one.
    static std::optional<float> NoteFrequency(std::string_view note);

private:
    using Json = nlohmann::json;

    void ReadClip(const Json& root, SynthRecipe& recipe);
    SynthVoice ReadVoice(const Json& object, const std::string& path);
    void ReadSweep(const Json& object, const std::string& path, SynthVoice& voice);
    void ReadFilter(const Json& object, const std::string& path, SynthVoice& voice);
    Envelope ReadEnvelope(const Json& object, const std::string& path);
    Modulation ReadModulation(const Json& object, const std::string& path, float maxDepth);
    void ReadInstruments(const Json& root, const std::string& path);
    // The notes of one pass of a pattern, and its length in steps.
    struct Pattern {
        std::vector<SynthNote> notes;
        int steps = 0;
    };

    void ReadTracks(const Json& root, SynthRecipe& recipe);
    std::optional<Pattern> ReadTrack(const Json& object, const std::string& path, SynthTrack& track);
    Pattern ReadPattern(std::string_view text, const std::string& path);
    std::optional<float> ReadFrequency(const Json& value, const std::string& path);

    // Member `key` of `object` as a number in [min, max]; `fallback` when absent or unusable.
    float Number(const Json& object, std::string_view key, float fallback, float min, float max,
                 const std::string& path);
    std::string Text(const Json& object, std::string_view key, const std::string& path);
    void Error(const std::string& path, const std::string& message);

    std::string m_name;
    std::optional<SynthRecipe> m_recipe;
    std::vector<std::string> m_errors;
    std::vector<std::pair<std::string, std::vector<SynthVoice>>> m_instruments;
    // Sends its lines to `m_errors`.
    JsonReader m_fields;
};

} // namespace engine
