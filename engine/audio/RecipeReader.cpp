/*
 * Parses a JSON sound recipe into a SynthRecipe, collecting problems as messages instead of
 * stopping at the first. The constructor does all the work: ReadClip reads the global settings,
 * then the layers, then the instruments, then the tracks that name those instruments. Values pass
 * through helpers that report a bad one and leave the caller with a default. Text that is not a
 * JSON object gives no recipe, while smaller mistakes cost a value, a note or a track.
 */
#include "engine/audio/RecipeReader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Bounds that keep a recipe's demands reasonable: minutes of audio, not hours.
constexpr float MAX_SECONDS = 60.0f;
// The message in ReadFrequency spells this limit out as 20000, so change both together.
constexpr float MAX_FREQUENCY = 20000.0f;
// Caps both the length of one pattern and the "steps" setting of the whole sequence.
constexpr int MAX_STEPS = 4096;
// Limits tracks as well as layers; entries past the limit are ignored without a message.
constexpr std::size_t MAX_LAYERS = 64;
// Applies to the voices of one instrument; further ones are ignored without a message.
constexpr std::size_t MAX_VOICES = 8;

std::string Join(const std::string& path, std::string_view key) {
    return JsonReader::MemberPlace(path, key);
}

std::string Indexed(const std::string& path, std::size_t index) {
    return JsonReader::ElementPlace(path, index);
}

// The sink keeps a reference to `errors`, so that list must outlive the returned options and stay
// at the same address.
JsonReader::Options RecipeFields(std::string name, std::vector<std::string>& errors) {
    JsonReader::Options options;
    options.file = std::move(name);
    options.sink = [&errors](const std::string& line) { errors.push_back(line); };
    options.wrongKind = [](std::string_view place, std::string_view key, const nlohmann::json&,
                           JsonReader::Kind) {
        return JsonReader::MemberPlace(place, key) + ": has the wrong type, using the default";
    };
    return options;
}

} // namespace

// m_name has to be initialised before m_fields, which is built from it; `name` is moved from, so
// the body uses m_name.
RecipeReader::RecipeReader(std::string name, std::string_view text)
    : m_name(std::move(name)), m_fields(RecipeFields(m_name, m_errors)) {
    const ReadResult<Json> root = JsonReader::ParseObject(text, m_name);
    // Returning here leaves m_recipe empty, which is how callers tell an unusable text from a
    // recipe with mistakes in it.
    if (!root) {
        Error("", "not a JSON object");
        return;
    }
    SynthRecipe recipe;
    recipe.name = m_name;
    ReadClip(*root, recipe);
    m_recipe = std::move(recipe);
}

void RecipeReader::Error(const std::string& path, const std::string& message) {
    m_fields.Error(path.empty() ? message : path + ": " + message);
}

// A value out of range is replaced by the fallback, not clamped: a track volume of 5 with a range
// of 0 to 4 becomes 1. The fallback itself is not checked against the range, and ReadClip relies
// on that.
float RecipeReader::Number(const Json& object, std::string_view key, float fallback, float min, float max,
                           const std::string& path) {
    const std::optional<double> value = m_fields.Number(object, key, path);
    if (!value) {
        return fallback;
    }
    const double number = *value;
    if (!std::isfinite(number) || number < min || number > max) {
        std::ostringstream message;
        message << "must be between " << min << " and " << max << ", using " << fallback;
        Error(Join(path, key), message.str());
        return fallback;
    }
    return static_cast<float>(number);
}

std::string RecipeReader::Text(const Json& object, std::string_view key, const std::string& path) {
    return m_fields.String(object, key, "", path);
}

// Accepts a letter in either case, an optional '#' or 'b', and one octave digit, with nothing
// after it. "A4" is semitone 9, so 12 * 5 + 9 = 69 and exactly 440 Hz; "Bb3" is 12 * 4 + 10 = 58,
// about 233.1 Hz.
std::optional<float> RecipeReader::NoteFrequency(std::string_view note) {
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2) {
        return std::nullopt;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = SEMITONES[letter - 'A'];
    std::size_t position = 1;
    // Tested at the second character, so the first 'b' of "bb3" is the note and the second the
    // flat.
    if (note[position] == '#' || note[position] == 'b') {
        semitone += note[position] == '#' ? 1 : -1;
        ++position;
    }
    // The size test comes first: for "A#" the position is already past the end, and the short
    // circuit keeps it from being read.
    if (position + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[position]))) {
        return std::nullopt;
    }
    const int octave = note[position] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

// An empty result means the problem has been reported and the caller should keep its own value.
// Note names need no range check, as the highest, "B#9", is about 16744 Hz.
std::optional<float> RecipeReader::ReadFrequency(const Json& value, const std::string& path) {
    if (value.is_string()) {
        const auto frequency = NoteFrequency(value.get<std::string>());
        if (!frequency) {
            Error(path, "'" + value.get<std::string>() + "' is not a note name");
        }
        return frequency;
    }
    if (value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= MAX_FREQUENCY) {
        return value.get<float>();
    }
    Error(path, "must be a note name or a frequency from 0 to 20000 Hz");
    return std::nullopt;
}

Envelope RecipeReader::ReadEnvelope(const Json& object, const std::string& path) {
    Envelope envelope;
    envelope.attack = Number(object, "attack", envelope.attack, 0.0f, MAX_SECONDS, path);
    envelope.decay = Number(object, "decay", envelope.decay, 0.0f, MAX_SECONDS, path);
    envelope.sustain = Number(object, "sustain", envelope.sustain, 0.0f, 1.0f, path);
    envelope.release = Number(object, "release", envelope.release, 0.0f, MAX_SECONDS, path);
    return envelope;
}

Modulation RecipeReader::ReadModulation(const Json& object, const std::string& path, float maxDepth) {
    Modulation modulation;
    modulation.rate = Number(object, "rate", 0.0f, 0.0f, 100.0f, path);
    modulation.depth = Number(object, "depth", 0.0f, 0.0f, maxDepth, path);
    return modulation;
}

// Needs voice.frequency in its final form, detune included, because a "to" target is stored as a
// ratio to it. From 440 Hz to "A5" (880 Hz) gives 2.
void RecipeReader::ReadSweep(const Json& object, const std::string& path, SynthVoice& voice) {
    voice.sweepTime = Number(object, "time", 0.0f, 0.0f, MAX_SECONDS, path);
    voice.sweepRatio = Number(object, "ratio", 1.0f, 0.001f, 1000.0f, path);
    if (const Json* to = m_fields.Find(object, "to")) {
        const auto target = ReadFrequency(*to, Join(path, "to"));
        // A valid "to" overrides "ratio". A start of 0, as for white noise, would divide by zero,
        // and a target of 0 cannot be expressed as a ratio here, so both keep the ratio read
        // above.
        if (target && *target > 0.0f && voice.frequency > 0.0f) {
            voice.sweepRatio = *target / voice.frequency;
        }
    }
    const std::string curve = Text(object, "curve", path);
    if (curve == "linear") {
        voice.sweepExponential = false;
    } else if (!curve.empty() && curve != "exp") {
        Error(Join(path, "curve"), "'" + curve + "' is not 'exp' or 'linear', using 'exp'");
    }
}

void RecipeReader::ReadFilter(const Json& object, const std::string& path, SynthVoice& voice) {
    static const std::pair<std::string_view, FilterType> TYPES[] = {{"lowpass", FilterType::LowPass},
                                                                    {"highpass", FilterType::HighPass},
                                                                    {"bandpass", FilterType::BandPass}};
    const std::string type = Text(object, "type", path);
    const auto found = std::find_if(std::begin(TYPES), std::end(TYPES),
                                    [&](const auto& entry) { return entry.first == type; });
    // A missing type also ends here, as empty text; the voice then keeps its default filter
    // settings and the other filter fields are not read.
    if (found == std::end(TYPES)) {
        Error(Join(path, "type"), "'" + type + "' is not lowpass, highpass or bandpass; no filter");
        return;
    }
    voice.filter = found->second;
    voice.cutoff = Number(object, "cutoff", voice.cutoff, 10.0f, MAX_FREQUENCY, path);
    voice.resonance = Number(object, "q", voice.resonance, 0.1f, 20.0f, path);
    voice.cutoffTime = Number(object, "time", 0.0f, 0.0f, MAX_SECONDS, path);
    // The cutoff is the fallback, so without "to" the ratio below is 1 and the cutoff stays put;
    // 500 Hz to 2000 Hz gives 4.
    const float to = Number(object, "to", voice.cutoff, 10.0f, MAX_FREQUENCY, path);
    voice.cutoffRatio = to / voice.cutoff;
}

SynthVoice RecipeReader::ReadVoice(const Json& object, const std::string& path) {
    static const std::pair<std::string_view, Waveform> WAVES[] = {{"sine", Waveform::Sine},
                                                                  {"square", Waveform::Square},
                                                                  {"triangle", Waveform::Triangle},
                                                                  {"saw", Waveform::Saw},
                                                                  {"noise", Waveform::Noise}};
    SynthVoice voice;
    if (!object.is_object()) {
        Error(path, "a voice must be a JSON object; using a plain sine");
        return voice;
    }
    const std::string wave = Text(object, "wave", path);
    const auto found = std::find_if(std::begin(WAVES), std::end(WAVES),
                                    [&](const auto& entry) { return entry.first == wave; });
    if (found != std::end(WAVES)) {
        voice.wave = found->second;
    } else {
        Error(Join(path, "wave"), "'" + wave + "' is not a known wave, using sine");
    }
    // Set before "frequency" is read, so noise with a missing or bad frequency stays at 0, which
    // the oscillator plays as white noise.
    if (voice.wave == Waveform::Noise) {
        voice.frequency = 0.0f;
    }
    if (const Json* frequency = m_fields.Find(object, "frequency")) {
        voice.frequency = ReadFrequency(*frequency, Join(path, "frequency")).value_or(voice.frequency);
    }
    // Detune is in cents: 1200 doubles the pitch and -1200 halves it. The factor goes into both
    // the ratio and the frequency, and must be applied before ReadSweep divides by the frequency.
    const float detune = Number(object, "detune", 0.0f, -1200.0f, 1200.0f, path);
    voice.ratio = Number(object, "ratio", 1.0f, 0.01f, 100.0f, path) * std::exp2(detune / 1200.0f);
    voice.frequency *= std::exp2(detune / 1200.0f);
    voice.duty = Number(object, "duty", voice.duty, 0.01f, 0.99f, path);
    if (const Json* sweep = m_fields.Object(object, "sweep", path)) {
        ReadSweep(*sweep, Join(path, "sweep"), voice);
    }
    if (const Json* vibrato = m_fields.Object(object, "vibrato", path)) {
        voice.vibrato = ReadModulation(*vibrato, Join(path, "vibrato"), 24.0f);
    }
    if (const Json* tremolo = m_fields.Object(object, "tremolo", path)) {
        voice.tremolo = ReadModulation(*tremolo, Join(path, "tremolo"), 1.0f);
    }
    if (const Json* envelope = m_fields.Object(object, "envelope", path)) {
        voice.envelope = ReadEnvelope(*envelope, Join(path, "envelope"));
    }
    if (const Json* filter = m_fields.Object(object, "filter", path)) {
        ReadFilter(*filter, Join(path, "filter"), voice);
    }
    voice.volume = Number(object, "volume", voice.volume, 0.0f, 4.0f, path);
    voice.pan = Number(object, "pan", voice.pan, -1.0f, 1.0f, path);
    return voice;
}

// Splits the text at whitespace, one token to a step, except that "|" takes no step. "C4+E4 - . x"
// has four steps: two notes at step 0 with length 2, a rest at step 2 and a hit at step 3. Tokens
// after MAX_STEPS steps are dropped.
RecipeReader::Pattern RecipeReader::ReadPattern(std::string_view text, const std::string& path) {
    Pattern pattern;
    std::size_t firstOfLastStep = 0; // the notes that a "-" extends
    std::istringstream tokens{std::string(text)};
    for (std::string token; tokens >> token && pattern.steps < MAX_STEPS;) {
        if (token == "|") {
            continue;
        }
        if (token == "-") {
            // Lengthens the whole chord by one step. After a rest, or at the very start, the range
            // is empty and the step stays silent.
            for (std::size_t i = firstOfLastStep; i < pattern.notes.size(); ++i) {
                ++pattern.notes[i].length;
            }
        } else if (token == "x" || token == "X") {
            firstOfLastStep = pattern.notes.size();
            // A hit carries frequency 0 instead of a note's pitch; the capital form gets 1 where
            // the small one gets 0.6.
            pattern.notes.push_back({pattern.steps, 1, 0.0f, token == "X" ? 1.0f : 0.6f});
        } else {
            firstOfLastStep = pattern.notes.size();
            std::istringstream chord(token);
            // A "." skips this loop but has already moved firstOfLastStep, so a following "-"
            // cannot extend the note before the rest. In a chord a bad name loses just itself:
            // "C4+H4" keeps C4.
            for (std::string name; token != "." && std::getline(chord, name, '+');) {
                if (const auto frequency = NoteFrequency(name)) {
                    pattern.notes.push_back({pattern.steps, 1, *frequency, 1.0f});
                } else {
                    // The index is the step number, so bar marks are not counted in it.
                    Error(Indexed(path, static_cast<std::size_t>(pattern.steps)),
                          "'" + name + "' is not a note; a rest instead");
                }
            }
        }
        ++pattern.steps;
    }
    return pattern;
}

void RecipeReader::ReadInstruments(const Json& root, const std::string& path) {
    const Json* instruments = m_fields.Object(root, "instruments", path);
    if (instruments == nullptr) {
        return;
    }
    for (const auto& [name, value] : instruments->items()) {
        const std::string voicePath = Join("instruments", name);
        std::vector<SynthVoice> voices;
        // An instrument may be one voice or an array of them; both are stored as a list, so tracks
        // need not tell them apart.
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size() && i < MAX_VOICES; ++i) {
                voices.push_back(ReadVoice(value[i], Indexed(voicePath, i)));
            }
        } else {
            voices.push_back(ReadVoice(value, voicePath));
        }
        m_instruments.emplace_back(name, std::move(voices));
    }
}

// An empty result means the track is skipped; `track` may be partly filled by then and must be
// discarded.
std::optional<RecipeReader::Pattern> RecipeReader::ReadTrack(const Json& object, const std::string& path,
                                                             SynthTrack& track) {
    if (!object.is_object()) {
        Error(path, "a track must be a JSON object; skipped");
        return std::nullopt;
    }
    const std::string instrument = Text(object, "instrument", path);
    const auto found = std::find_if(m_instruments.begin(), m_instruments.end(),
                                    [&](const auto& entry) { return entry.first == instrument; });
    if (found == m_instruments.end()) {
        Error(Join(path, "instrument"), "no instrument '" + instrument + "'; track skipped");
        return std::nullopt;
    }
    // Copies the voices, so tracks sharing an instrument do not share its data.
    track.instrument = found->second;
    track.volume = Number(object, "volume", 1.0f, 0.0f, 4.0f, path);
    track.pan = Number(object, "pan", 0.0f, -1.0f, 1.0f, path);
    Pattern pattern = ReadPattern(Text(object, "pattern", path), Join(path, "pattern"));
    // Also protects ReadTracks, whose repeat loop advances by the pattern's step count and would
    // not end with 0.
    if (pattern.steps == 0) {
        Error(Join(path, "pattern"), "is empty; track skipped");
        return std::nullopt;
    }
    return pattern;
}

void RecipeReader::ReadTracks(const Json& root, SynthRecipe& recipe) {
    const Json* tracks = m_fields.List(root, "tracks", "");
    if (tracks == nullptr) {
        return;
    }
    std::vector<Pattern> patterns;
    for (std::size_t i = 0; i < tracks->size() && i < MAX_LAYERS; ++i) {
        SynthTrack track;
        // Pattern and track are added together or not at all, which keeps patterns[i] matched to
        // recipe.tracks[i] in the loop that places the notes.
        if (auto pattern = ReadTrack((*tracks)[i], Indexed("tracks", i), track)) {
            recipe.steps = std::max(recipe.steps, pattern->steps);
            patterns.push_back(std::move(*pattern));
            recipe.tracks.push_back(std::move(track));
        }
    }
    // Without a valid "steps" the longest pattern sets the length; a given value may be shorter or
    // longer than that.
    recipe.steps = static_cast<int>(
        Number(root, "steps", static_cast<float>(recipe.steps), 1.0f, static_cast<float>(MAX_STEPS), ""));
    if (recipe.StepSeconds() * static_cast<float>(recipe.steps) > MAX_SECONDS) {
        Error("steps", "the sequence is longer than a minute; cut to a minute");
        // The cast rounds down to whole steps: at 0.125 s a step, 480 fit in a minute.
        recipe.steps = static_cast<int>(MAX_SECONDS / recipe.StepSeconds());
    }
    // A pattern shorter than the sequence repeats to fill it; notes past its end are dropped.
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // With 10 steps, a 4-step pattern is placed at 0, 4 and 8, and the last copy keeps just
        // the notes of its first two steps.
        for (int offset = 0; offset < recipe.steps; offset += patterns[i].steps) {
            for (SynthNote note : patterns[i].notes) {
                note.step += offset;
                // Tests where a note starts, not where it ends, so a held note near the end keeps
                // its full length.
                if (note.step < recipe.steps) {
                    recipe.tracks[i].notes.push_back(note);
                }
            }
        }
    }
}

void RecipeReader::ReadClip(const Json& root, SynthRecipe& recipe) {
    recipe.sampleRate = static_cast<int>(Number(root, "sampleRate", 44100.0f, 8000.0f, 96000.0f, ""));
    // The cast drops fractions, so 1.5 channels means 1.
    recipe.channels = static_cast<int>(Number(root, "channels", 1.0f, 1.0f, 2.0f, ""));
    recipe.loop = m_fields.Bool(root, "loop", false, "");
    recipe.duration = Number(root, "duration", 0.0f, 0.0f, MAX_SECONDS, "");
    recipe.peak = Number(root, "peak", recipe.peak, 0.01f, 0.99f, "");
    recipe.seed = static_cast<std::uint32_t>(Number(root, "seed", 1.0f, 0.0f, 1.0e9f, ""));
    recipe.crossfade = Number(root, "crossfade", recipe.crossfade, 0.0f, 5.0f, "");
    recipe.tempo = Number(root, "tempo", recipe.tempo, 20.0f, 400.0f, "");
    recipe.stepsPerBeat = static_cast<int>(Number(root, "stepsPerBeat", 4.0f, 1.0f, 16.0f, ""));
    recipe.gate = Number(root, "gate", recipe.gate, 0.05f, 1.0f, "");

    if (const Json* layers = m_fields.List(root, "layers", "")) {
        for (std::size_t i = 0; i < layers->size() && i < MAX_LAYERS; ++i) {
            const std::string path = Indexed("layers", i);
            SynthLayer layer;
            layer.voice = ReadVoice((*layers)[i], path);
            // An entry that is not an object was reported by ReadVoice and stays in the recipe as
            // a layer with default settings.
            if ((*layers)[i].is_object()) {
                layer.start = Number((*layers)[i], "start", 0.0f, 0.0f, MAX_SECONDS, path);
                // In a looping recipe -1 marks a layer with no usable duration; a given value
                // cannot produce it, because the minimum is 0.
                layer.duration = Number((*layers)[i], "duration", recipe.loop ? -1.0f : layer.duration, 0.0f,
                                        MAX_SECONDS, path);
            }
            recipe.layers.push_back(std::move(layer));
        }
    }

    // Must come before ReadTracks, which looks instruments up by name and skips a track whose
    // instrument is not found.
    ReadInstruments(root, "");
    ReadTracks(root, recipe);
    // Checked last because recipe.steps is final once ReadTracks returns. Layers alone do not give
    // a loop its length.
    if (recipe.loop && recipe.duration <= 0.0f && recipe.steps == 0) {
        Error("loop", "a looping clip needs a duration or a step sequence; not looping");
        recipe.loop = false;
    }
}

} // namespace engine
