/*
 * Feeds small JSON texts to RecipeReader and checks its two results together: the optional recipe
 * and the list of error messages. A text that is not a JSON object yields no recipe, while a bad
 * field inside an object yields a recipe with a default in that place and an error naming the
 * field. The later tests follow well-formed input through to timed notes and sweep ratios, where
 * the error list must stay empty. The name given to the reader matters, because the messages are
 * searched for it.
 */
#include "engine/audio/RecipeReader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::RecipeReader;

// A plain substring search over the messages, so a test fixes the name and path that must appear
// but leaves the remaining wording and the number of errors open.
bool AnyErrorMentions(const RecipeReader& reader, const std::string& text) {
    for (const std::string& error : reader.errors()) {
        if (error.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(RecipeReader, NoteNamesGiveEqualTemperedFrequencies) {
    // Equal temperament around A4 = 440 Hz: n semitones away is 440 * 2^(n/12). C4 lies nine
    // below, giving 261.626, and Bb3 lies eleven below, giving 233.082.
    const std::pair<const char*, float> notes[] = {{"A4", 440.0f},    {"C4", 261.626f}, {"C#5", 554.365f},
                                                   {"Bb3", 233.082f}, {"E6", 1318.51f}, {"A0", 27.5f}};
    for (const auto& [name, frequency] : notes) {
        ASSERT_TRUE(RecipeReader::NoteFrequency(name).has_value()) << name;
        EXPECT_NEAR(*RecipeReader::NoteFrequency(name), frequency, 0.01f) << name;
    }
    // A name needs a letter from A to G and an octave: "C" and "C#" lack the octave, "A10" has two
    // octave digits, "4A" is reversed, and "c-1" has a small letter and a negative octave.
    for (const char* bad : {"", "H4", "C", "C#", "A10", "4A", "c-1"}) {
        EXPECT_FALSE(RecipeReader::NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(RecipeReader, TextThatIsNotAJsonObjectGivesNoRecipe) {
    // "[1, 2]" and "\"coin\"" are valid JSON, so parsing alone is not enough; the top level must
    // be an object. The last text opens as an object but breaks inside it.
    for (const char* text : {"", "{", "[1, 2]", "\"coin\"", "{\"layers\": [}"}) {
        const RecipeReader reader("broken", text);
        EXPECT_FALSE(reader.recipe().has_value()) << text;
        EXPECT_TRUE(AnyErrorMentions(reader, "broken")) << text;
    }
}

// Each bad field is reported by its path and replaced by its default; the rest is still read.
TEST(RecipeReader, BadFieldsAreReportedAndDefaulted) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Each case puts one bad field beside a good "peak". The faults cover a wrong type, a number
    // out of range such as 1e9, a misspelt choice, and a track naming an instrument that is not
    // defined.
    const Case cases[] = {
        {R"({"duration": "long", "peak": 0.5})", "duration"},
        {R"({"duration": 1e9, "peak": 0.5})", "duration"},
        {R"({"channels": 3, "peak": 0.5})", "channels"},
        {R"({"loop": 1, "peak": 0.5})", "loop"},
        {R"({"layers": [{"wave": "sqare"}], "peak": 0.5})", "layers[0].wave"},
        {R"({"layers": [{"wave": "sine", "frequency": "H4"}], "peak": 0.5})", "layers[0].frequency"},
        {R"({"layers": [{"wave": "sine", "envelope": {"sustain": 2}}], "peak": 0.5})",
         "layers[0].envelope.sustain"},
        {R"({"layers": [{"wave": "sine", "filter": {"type": "notch"}}], "peak": 0.5})",
         "layers[0].filter.type"},
        {R"({"layers": [7], "peak": 0.5})", "layers[0]"},
        {R"({"tracks": [{"instrument": "nobody", "pattern": "C4"}], "peak": 0.5})", "tracks[0].instrument"},
    };
    for (const Case& c : cases) {
        const RecipeReader reader("clip", c.json);
        ASSERT_TRUE(reader.recipe().has_value()) << c.json;
        EXPECT_TRUE(AnyErrorMentions(reader, std::string("clip: ") + c.path)) << c.json;
        EXPECT_FLOAT_EQ(reader.recipe()->peak, 0.5f)
            << "the good field next to a bad one is kept: " << c.json;
    }
    const RecipeReader defaults("clip",
                                R"({"duration": "long", "channels": 3, "layers": [{"wave": "sqare"}]})");
    EXPECT_EQ(defaults.recipe()->duration, 0.0f);
    EXPECT_EQ(defaults.recipe()->channels, 1);
    // The layer with the misspelt wave is kept and falls back to a sine. If it were dropped, at(0)
    // would throw and fail the test instead of reading past the end.
    EXPECT_EQ(defaults.recipe()->layers.at(0).voice.wave, engine::Waveform::Sine);
}

TEST(RecipeReader, PatternTokensBecomeTimedNotesAndRepeatToFillTheSequence) {
    // The pattern spans six steps. C4 starts at step 0 and "-" holds it to length 2, "." rests on
    // step 2, and "|" takes no step. "x" and "X" are unpitched hits (frequency 0) at velocities
    // 0.6 and 1.0 on steps 3 and 4, and E4+G4 puts two notes on step 5.
    const RecipeReader reader("song", R"({
        "steps": 12,
        "instruments": { "keys": { "wave": "triangle" } },
        "tracks": [ { "instrument": "keys", "pattern": "C4 - . | x X E4+G4" } ] })");
    ASSERT_TRUE(reader.recipe().has_value());
    EXPECT_TRUE(reader.errors().empty());
    const engine::SynthRecipe& recipe = *reader.recipe();
    EXPECT_EQ(recipe.steps, 12);
    ASSERT_EQ(recipe.tracks.size(), 1u);
    const auto& notes = recipe.tracks[0].notes;
    ASSERT_EQ(notes.size(), 10u) << "five notes per pass, two passes of six steps";
    const std::tuple<int, int, float, float> expected[] = {{0, 2, 261.626f, 1.0f},
                                                           {3, 1, 0.0f, 0.6f},
                                                           {4, 1, 0.0f, 1.0f},
                                                           {5, 1, 329.628f, 1.0f},
                                                           {5, 1, 391.995f, 1.0f}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Note i is entry i % 5 of the pass, moved by six steps for each earlier pass: i = 7 takes
        // entry 2 at step 4, so it must start at step 10.
        const auto& [step, length, frequency, velocity] = expected[i % 5];
        EXPECT_EQ(notes[i].step, step + static_cast<int>(i / 5) * 6) << i;
        EXPECT_EQ(notes[i].length, length) << i;
        EXPECT_NEAR(notes[i].frequency, frequency, 0.01f) << i;
        EXPECT_FLOAT_EQ(notes[i].velocity, velocity) << i;
    }
}

TEST(RecipeReader, SweepTargetsBecomeRatiosOfTheStartFrequency) {
    const RecipeReader reader("zap", R"({"layers": [
        {"wave": "square", "frequency": "A4", "sweep": {"to": "A5", "time": 0.1}},
        {"wave": "saw", "frequency": 200, "filter": {"type": "lowpass", "cutoff": 2000, "to": 500, "time": 0.3}} ]})");
    ASSERT_TRUE(reader.recipe().has_value());
    EXPECT_TRUE(reader.errors().empty());
    // A5 over A4 is 880 / 440 = 2. The filter's ratio is taken from its own cutoff, 500 / 2000 =
    // 0.25, and the layer's frequency of 200 plays no part in it.
    EXPECT_NEAR(reader.recipe()->layers[0].voice.sweepRatio, 2.0f, 1e-4f);
    EXPECT_NEAR(reader.recipe()->layers[1].voice.cutoffRatio, 0.25f, 1e-6f);
    EXPECT_EQ(reader.recipe()->layers[1].voice.filter, engine::FilterType::LowPass);
}

TEST(RecipeReader, ALoopWithoutALengthIsNotALoop) {
    // There is neither a duration nor steps here, so nothing says where the loop would wrap. The
    // reader clears the flag, reports it and still returns the recipe.
    const RecipeReader reader("hum", R"({"loop": true, "layers": [{"wave": "sine"}]})");
    ASSERT_TRUE(reader.recipe().has_value());
    EXPECT_FALSE(reader.recipe()->loop);
    EXPECT_TRUE(AnyErrorMentions(reader, "hum: loop"));
}

} // namespace
