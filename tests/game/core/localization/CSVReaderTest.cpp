/*
 * Tests the CSV splitter at two levels: SplitCsvLine, which cuts one line into fields, and
 * SplitCsvGrid, which splits a whole text and is addressed as at(column, row). Chosen lines with
 * their expected fields come first; then the line splitter is compared with a regular expression
 * on a full set of short lines.
 */
#include "game/core/localization/CSVReader.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <regex>

#include <string>
#include <vector>

namespace {

using Kelp::Localization::CsvGrid;
using Kelp::Localization::CSVReader;
using Fields = std::vector<std::string>;

TEST(CSVReader, SplitsALineByTheFieldRules) {
    struct Case {
        std::string line;
        Fields fields;
    };
    // A comma ends a field and does not open another, so "a," has one field while "a,,b" has
    // three; a carriage return left at the end adds an empty one. Doubled quotes stay doubled here
    // and are reduced to one in the grid.
    const std::vector<Case> cases{
        {"a,b,c", {"a", "b", "c"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"a,,b", {"a", "", "b"}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"("say ""hi""",x)", {R"(say ""hi"")", "x"}},
        {R"("a"b,c)", {"a", "b", "c"}},
        {R"(a"b,c)", {R"(a"b)", "c"}},
        {R"("",x)", {R"("")", "x"}},
        {R"("abc"")", {"abc", R"(")"}},
        {R"("abc,def)", {R"("abc)", "def"}},
        {"key,text\r", {"key", "text", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.fields) << c.line;
    }
}

// The field pattern of the tables as a regular expression, matched repeatedly along the line; the
// splitter must agree with it on every line, so it is checked against it on all short lines.
Fields SplitWithThePattern(const std::string& line) {
    // Group 1 is a quoted field and group 2 a bare one; when neither took part, the lookahead
    // matched an empty field. The quoted form needs at least one character inside, so "" falls to
    // the bare form and keeps its quotes.
    static const std::regex pattern(R"re((?:(?=[,\r\n])|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    Fields fields;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        fields.push_back(match[1].matched   ? match[1].str()
                         : match[2].matched ? match[2].str()
                                            : std::string());
    }
    return fields;
}

TEST(CSVReader, SplitterAgreesWithTheFieldPatternOnEveryShortLine) {
    const std::string alphabet = "a,\"\r";
    std::vector<std::string> lines{""};
    // Each pass appends the four characters to the lines of the previous length, which lie in
    // [begin, end). Six passes give 1 + 4 + 16 + 64 + 256 + 1024 + 4096 = 5461 lines. Indices stay
    // valid when push_back moves the elements.
    for (std::size_t begin = 0, length = 0; length < 6; ++length) {
        const std::size_t end = lines.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (const char c : alphabet) {
                lines.push_back(lines[i] + c);
            }
        }
        begin = end;
    }
    for (const std::string& line : lines) {
        ASSERT_EQ(CSVReader::SplitCsvLine(line), SplitWithThePattern(line)) << line;
    }
}

TEST(CSVReader, GridHasAColumnPerFieldOfTheWidestLineAndARowPerLinePlusOne) {
    const CsvGrid grid = CSVReader::SplitCsvGrid("key,text\nquote,\"a \"\"b\"\"\",extra\n");
    EXPECT_EQ(grid.width(), 3);
    EXPECT_EQ(grid.height(), 4);
    ASSERT_NE(grid.at(1, 1), nullptr);
    EXPECT_EQ(*grid.at(1, 1), R"(a "b")");
    EXPECT_EQ(*grid.at(2, 1), "extra");
    EXPECT_EQ(grid.at(2, 0), nullptr);
    EXPECT_EQ(grid.at(0, 2), nullptr) << "the empty line after the last break has no fields";
    EXPECT_EQ(grid.at(0, 3), nullptr);
    EXPECT_EQ(grid.at(3, 1), nullptr);
}

TEST(CSVReader, UnbalancedQuoteIsLoggedAndTheLineStillSplits) {
    engine::CaptureLogSink::Scope capture;
    const CsvGrid grid = CSVReader::SplitCsvGrid("key,text\nbroken,\"never closed, at all\nnext,fine");
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "line 2 has an unbalanced quote"));
    // The unclosed quote is kept as a plain character, so the comma after it still separates and
    // the next line is unaffected.
    EXPECT_EQ(*grid.at(1, 1), "\"never closed");
    EXPECT_EQ(*grid.at(2, 1), " at all");
    EXPECT_EQ(*grid.at(1, 2), "fine");
}

} // namespace
