/*
 * Builds whole levels and compares them as text. Build takes a complexity, which selects the level
 * module, and a seed, which restarts the shared random stream unless m_useSeed is off; Report then
 * turns the finished generator and module into one string. That string is hashed against recorded
 * values, or compared between levels to show that an earlier build leaves no trace in a later one.
 * One test loads the game's real content instead and watches the log.
 */
#include "game/generator/GeneratedLevel.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "game/generator/LayoutReport.hpp"
#include "tests/game/generator/LayerPicture.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Makes a pattern that matches on the Ground layer and writes to layerAfter. The offset places the
// after block within the before block: for "lone", (1, 1) is the centre of a 3 by 3 block, so a
// ground tile with no neighbours is cleared.
ChunkPattern Pattern(std::string name, std::string layerAfter, std::vector<std::string> before,
                     std::vector<std::string> after, IntVec2 offset, float chance, float radius) {
    ChunkPattern pattern;
    pattern.m_name = std::move(name);
    // Copied from pattern.m_name because name has already been moved from.
    pattern.m_maskID = pattern.m_name;
    pattern.m_propability = chance;
    pattern.m_radius = radius;
    pattern.m_layerNameBefore = "Ground";
    pattern.m_layerNameAfter = std::move(layerAfter);
    pattern.m_before = LayerPicture::Block(before);
    pattern.m_after = LayerPicture::Block(after);
    pattern.m_offset = offset;
    // One bit per chunk type, all of them set, so no chunk type rules the pattern out.
    pattern.m_chunkType = (1 << CHUNK_TYPE_COUNT) - 1;
    return pattern;
}

// Content of the test's own, so that authoring the game's levels never changes the figures below: a
// pattern in every step that draws, two modules.
GeneratorContent TestContent() {
    GeneratorContent content;
    content.m_groundId = 1;
    content.m_backgroundId = 3;
    content.m_wiresId = 4;
    content.m_layerNames = {"Background", "Wires", "Ground", "Environment"};
    content.m_layout.m_chunkWidth = 20;
    content.m_layout.m_chunkHeight = 12;
    content.m_layout.m_minRoomWidth = 7;
    content.m_layout.m_minRoomHeight = 5;
    content.m_layout.m_chunkTypeProbabilities = {{ChunkType::Normal, 4.0f},
                                                 {ChunkType::Corridor, 1.0f},
                                                 {ChunkType::Landing, 1.0f},
                                                 {ChunkType::Zero, 1.0f}};
    auto& sets = content.m_patterns;
    sets[Index(PatternSet::MapGround)] = {
        Pattern("bump", "Ground", {"...", "###"}, {"#"}, {1, 1}, 0.2f, 5.0f)};
    sets[Index(PatternSet::RoomGround)] = {
        Pattern("platform", "Ground", {"...", "...", "..."}, {"="}, {1, 1}, 0.3f, 3.0f)};
    sets[Index(PatternSet::MapCleaners)] = {
        Pattern("lone", "Ground", {"...", ".#.", "..."}, {"."}, {1, 1}, 1.0f, 0.0f)};
    sets[Index(PatternSet::ChunkEnemies)] = {
        Pattern("enemy", "Environment", {".", "#"}, {"o"}, {0, 1}, 0.1f, 6.0f)};
    sets[Index(PatternSet::RoomEnvironment)] = {
        Pattern("prop", "Environment", {".", "="}, {"o"}, {0, 1}, 0.5f, 4.0f)};
    sets[Index(PatternSet::ChunkEnvironment)] = {
        Pattern("lamp", "Environment", {"#", "."}, {"o"}, {0, -1}, 0.2f, 8.0f)};
    sets[Index(PatternSet::MapWires)] = {Pattern("end", "Wires", {"."}, {"."}, {0, 0}, 0.0f, 0.0f)};
    sets[Index(PatternSet::MapCoins)] = {
        Pattern("coin", "Environment", {".", "#"}, {"o"}, {0, 1}, 0.1f, 3.0f)};
    LevelModule small;
    small.m_name = "small";
    small.m_levelRange = {1, 2};
    small.m_mainLine = {{3, 6}, 0.3f, 0.5f, 0.5f, 0.5f};
    small.m_subLine = {{2, 4}, 0.3f, 0.3f, 0.0f, 0.5f};
    // Copies the layout as it stands, so the sizes and type weights above have to be set first. In
    // the same way, large copies small before its own changes, which therefore stay out of small.
    small.m_layout = content.m_layout;
    LevelModule large = small;
    large.m_name = "large";
    large.m_levelRange = {3, 3};
    large.m_mainLine.m_lengthRange = {8, 12};
    large.m_layout.m_maxVerticalChunks = 2;
    // One chance for the one coin pattern, in place of its authored 0.1. The counts have to match,
    // or the chances are not applied.
    large.m_chances[Index(PatternSet::MapCoins)] = {0.4f};
    content.m_levelModules = {small, large};
    return content;
}

// 64-bit FNV-1a. std::hash would not do for recorded values, as its results may differ between
// standard libraries. The product wraps modulo 2^64, and the cast keeps bytes above 127 from being
// sign-extended where char is signed.
std::uint64_t Fnv(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

std::string Report(const GeneratedLevel& level) {
    return LayoutReport::Text(LayoutReport::Describe(level.generator(), level.module()));
}

} // namespace

// The layout, the layers and the stream's state after each stage, for fixed seeds: a draw added,
// removed or moved anywhere in the layout, the patterns or the wires changes them. A change here is a
// change of every generated level, which peers of older builds would build differently.
TEST(GeneratedLevel, DrawOrderIsFixed) {
    const GeneratorContent content = TestContent();
    // One level serves all the cases, so the recorded values also rely on Build clearing what the
    // previous case left.
    GeneratedLevel level(content);
    struct Case {
        int complexity;
        int seed;
        std::uint64_t hash;
    };
    const std::vector<Case> cases = {
        {1, 1, 10615279140751533548ull},
        {2, 12345, 18267917786268055584ull},
        {3, -7, 2612906256700608031ull},
        {3, 2024, 1652773671618386857ull},
    };
    for (const Case& c : cases) {
        level.Build(c.complexity, c.seed);
        EXPECT_EQ(Fnv(Report(level)), c.hash) << "complexity " << c.complexity << ", seed " << c.seed << "\n"
                                              << Report(level);
    }
}

TEST(GeneratedLevel, TheSameSeedBuildsTheSameLevelWhateverWasBuiltBefore) {
    const GeneratorContent content = TestContent();
    GeneratedLevel first(content);
    first.Build(3, 99);
    const std::string expected = Report(first);
    GeneratedLevel reused(content);
    reused.Build(1, 5);
    reused.Build(3, 98);
    reused.Build(3, 99);
    EXPECT_EQ(Report(reused), expected);
    // Another seed has to give another report; otherwise a report that ignored the seed would pass
    // the check above.
    reused.Build(3, 100);
    EXPECT_NE(Report(reused), expected);
}

TEST(GeneratedLevel, WithoutUseSeedTheStreamIsNotReseeded) {
    GeneratorContent content = TestContent();
    content.m_useSeed = false;
    GeneratedLevel level(content);
    // Makes the test repeatable. The second Build gets the same seed but carries on in the stream
    // where the first stopped, so its level differs.
    engine::Random::InitState(1);
    level.Build(3, 42);
    const std::string first = Report(level);
    level.Build(3, 42);
    EXPECT_NE(Report(level), first);
}

TEST(GeneratorContent, TheGamesContentLoadsWithoutFaultsAndEveryComplexityHasAModule) {
    engine::CaptureLogSink::Scope log;
    const std::optional<GeneratorContent> content = GeneratorContent::Load();
    ASSERT_TRUE(content);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    GeneratedLevel level(*content);
    for (int complexity = 1; complexity <= 10; ++complexity) {
        for (int seed = 0; seed < 10; ++seed) {
            level.Build(complexity, seed);
            ASSERT_NE(level.module(), nullptr);
            // A fallback to the nearest module would be non-null as well, so the range is checked
            // too. That fallback also logs a warning, which the count after the loops would catch.
            EXPECT_TRUE(level.module()->m_levelRange.Contains(complexity));
        }
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}
