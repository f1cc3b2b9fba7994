/*
 * Checks how members of a JSON object are read with a fallback and one reported line for a value
 * that does not fit, how places are spelled, and how text becomes either an object or an error.
 * The reader tests go through Collecting, which stores each reported line so that a test can
 * compare the whole list in call order. The place and parse tests call static functions and need
 * no reader.
 */
#include "engine/core/JsonReader.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JsonReader;
using nlohmann::json;

// A reader that collects its lines, with the wording "<place>.<key> is no <kind>".
struct Collecting {
    std::vector<std::string> lines;
    // Declared after `lines`, so the list its sink writes to is built first and destroyed last.
    // The sink holds `this`, so a Collecting has to stay where it was built.
    JsonReader reader;

    explicit Collecting(bool nullIsAbsent = false, bool wholeFloats = false)
        : reader([this, nullIsAbsent, wholeFloats] {
              JsonReader::Options options;
              options.file = "f";
              options.sink = [this](const std::string& line) { lines.push_back(line); };
              // Gives only the place and the found type; the reader puts the file in front, as in
              // "f: root.big holds number". type_name() says "number" for integers and floats
              // alike, so a value out of range reads the same as one of the wrong kind.
              options.wrongKind = [](std::string_view place, std::string_view key, const json& found,
                                     JsonReader::Kind) {
                  return JsonReader::MemberPlace(place, key) + " holds " + found.type_name();
              };
              options.nullIsAbsent = nullIsAbsent;
              options.wholeFloatsAreIntegers = wholeFloats;
              return options;
          }()) {}
};

TEST(JsonReader, MembersOfTheWrongKindOrRangeGiveTheFallbackAndOneLine) {
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits, and -2147483649 is one below the
    // lowest int. 1e39 fits a double, so it parses, but is past the largest float (about 3.4e38).
    const json object = json::parse(R"({"n": 3, "big": 4294967296, "neg": -2147483649, "whole": 120.0,
        "f": 0.25, "huge": 1e39, "s": "text", "b": true, "null": null, "list": [1], "o": {}})");
    Collecting c;
    EXPECT_EQ(c.reader.Int(object, "n", -1, "root"), 3);
    // An absent member gives the fallback silently: the list below has no line for it.
    EXPECT_EQ(c.reader.Int(object, "absent", -1, "root"), -1);
    EXPECT_EQ(c.reader.Int(object, "big", -1, "root"), -1) << "past a 32-bit integer";
    EXPECT_EQ(c.reader.Int(object, "neg", -1, "root"), -1);
    EXPECT_EQ(c.reader.Int(object, "whole", -1, "root"), -1) << "a float, not an integer";
    EXPECT_EQ(c.reader.Float(object, "f", 9.0f, "root"), 0.25f);
    EXPECT_EQ(c.reader.Float(object, "huge", 9.0f, "root"), 9.0f) << "past a float";
    EXPECT_EQ(c.reader.String(object, "n", "fallback", "root"), "fallback");
    EXPECT_EQ(c.reader.String(object, "s", "fallback", "root"), "text");
    EXPECT_TRUE(c.reader.Bool(object, "b", false, ""));
    // With an empty place the line names the key alone, "list" instead of "root.list".
    EXPECT_EQ(c.reader.Object(object, "list", ""), nullptr);
    EXPECT_NE(c.reader.List(object, "list", ""), nullptr);
    EXPECT_EQ(c.reader.Number(object, "null", "root"), std::nullopt);
    // Compares the full list, so a line for the absent member or for a successful read would fail
    // here too.
    EXPECT_EQ(c.lines, (std::vector<std::string>{"f: root.big holds number", "f: root.neg holds number",
                                                 "f: root.whole holds number", "f: root.huge holds number",
                                                 "f: root.n holds number", "f: list holds array",
                                                 "f: root.null holds null"}));
}

TEST(JsonReader, RulesForNullAndWholeFloatsAreTheReadersChoice) {
    const json object = json::parse(R"({"null": null, "whole": 120.0, "half": 0.5})");
    Collecting c(true, true);
    // With nullIsAbsent a null member is treated like a missing one, so neither this call nor the
    // next reports a line.
    EXPECT_EQ(c.reader.Find(object, "null"), nullptr);
    EXPECT_EQ(c.reader.String(object, "null", "fallback", ""), "fallback");
    EXPECT_EQ(c.reader.Int(object, "whole", -1, ""), 120);
    // Only floats without a fraction pass as integers: 120.0 gives 120, while 0.5 still gives the
    // fallback and a line.
    EXPECT_EQ(c.reader.Int(object, "half", -1, ""), -1);
    EXPECT_EQ(c.lines, std::vector<std::string>{"f: half holds number"});
    EXPECT_EQ(c.reader.Find(json::array(), "x"), nullptr) << "a list has no members";
}

TEST(JsonReader, PlacesJoinMembersAndElements) {
    EXPECT_EQ(JsonReader::MemberPlace("", "a"), "a");
    // A place that ends in a colon takes the key without a dot; the next call shows the dot
    // between two members.
    EXPECT_EQ(JsonReader::MemberPlace("data.bin:", "main"), "data.bin:main");
    EXPECT_EQ(JsonReader::MemberPlace("data.bin:main", "coins"), "data.bin:main.coins");
    EXPECT_EQ(JsonReader::ElementPlace("layers", 2), "layers[2]");
}

TEST(JsonReader, TextThatIsNoObjectGivesAnErrorNamingTheFileAndPlace) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"", "f.json is not valid JSON (line 1, column 1)"},
        {"{\"a\": 1,\n  \"b\": }", "f.json is not valid JSON (line 2, column 8)"},
        {"{\"a\": 1e999}", "f.json is not valid JSON"},
        {"[1, 2]", "f.json holds array instead of a JSON object"},
        {"\"text\"", "f.json holds string instead of a JSON object"},
    };
    for (const Case& c : cases) {
        const engine::ReadResult<json> result = JsonReader::ParseObject(c.text, "f.json");
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error().Line(), c.line);
    }
    const engine::ReadResult<json> good = JsonReader::ParseObject(R"({"a": [1]})", "f.json");
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)["a"][0], 1);
}

} // namespace
